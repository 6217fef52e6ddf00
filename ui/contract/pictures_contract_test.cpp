// Picture files: both platforms decode them alike, so a template shows the
// same pixels on either, and a file that is no picture gives none.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "model/canvas.h"
#include "ui/contract/contract.h"

namespace ui::contract {
namespace {

namespace fs = std::filesystem;

std::string Fixture(const std::string& name) {
  return std::string(PLUMIO_SOURCE_DIR) + "/ui/picture_decoder/testdata/" + name;
}

// A PNG file's signature, header (2900 x 2900, 16-bit RGBA), an empty
// IDAT and IEND, checksums and all.
std::string DeepPng() {
  const auto chunk = [](const std::string& type_and_data) {
    std::uint32_t crc = 0xffffffffu;
    for (const char byte : type_and_data) {
      crc ^= static_cast<unsigned char>(byte);
      for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    std::string out;
    const auto put = [&out](std::uint32_t value) {
      for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift);
    };
    put(static_cast<std::uint32_t>(type_and_data.size() - 4));
    out += type_and_data;
    put(~crc);
    return out;
  };
  const std::string header = std::string("IHDR\0\0\x0b\x54\0\0\x0b\x54\x10\x06\0\0\0", 17);
  return "\x89PNG\r\n\x1a\n" + chunk(header) + chunk("IDAT") + chunk("IEND");
}

template <class D>
class PicturesContract : public Contract<D> {
 protected:
  PicturesContract()
      : unreadable_(fs::temp_directory_path() / ("plumio_picture_" + std::string(D::kName) +
                                                 std::to_string(::getpid()) + ".bmp")) {
    std::ofstream(unreadable_) << "BM, y nada más";
  }
  ~PicturesContract() override { fs::remove(unreadable_); }

  // The pixels of the picture's area once it is the template of a canvas
  // on this paper.
  std::vector<Rgb> Shown(Rgb paper, const Image& picture) {
    model::Canvas canvas;
    canvas.SetPaper(paper);
    canvas.SetTemplate(std::make_shared<const Image>(picture));
    std::vector<Rgb> shown;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) shown.push_back(canvas.Pixel(x, y));
    }
    return shown;
  }

  fs::path unreadable_;
};
TYPED_TEST_SUITE(PicturesContract, Drivers, DriverNames);

TYPED_TEST(PicturesContract, ABmpAPngAndAnUnreadableFileGiveTheSameTemplate) {
  Platform& platform = this->driver.GetPlatform();
  const Rgb red{200, 16, 32}, blue{24, 40, 220}, paper{250, 250, 250};

  const std::optional<Image> bmp = platform.LoadPicture(Fixture("rojo_azul.bmp"));
  ASSERT_TRUE(bmp.has_value());
  EXPECT_EQ(*bmp, (Image{4, 2, {red, blue, blue, blue, red, red, red, blue}}));
  EXPECT_EQ(this->Shown(paper, *bmp), bmp->pixels);

  // Opaque, half and fully transparent pixels over the paper.
  const std::optional<Image> png = platform.LoadPicture(Fixture("transparente.png"));
  ASSERT_TRUE(png.has_value());
  EXPECT_EQ(this->Shown(paper, *png), (std::vector<Rgb>{{0, 200, 0},
                                                        Over({255, 255, 0}, 128, paper),
                                                        paper,
                                                        {10, 20, 30},
                                                        {40, 50, 60},
                                                        {70, 80, 90}}));

  EXPECT_FALSE(platform.LoadPicture(this->unreadable_.string()).has_value());
  EXPECT_FALSE(platform.LoadPicture(Fixture("no-existe.png")).has_value());
}

// Both platforms say alike why a file gives no picture: no picture in it,
// no file to read, or one that would take more memory than the decoder's
// limit, with the size its header gives.
TYPED_TEST(PicturesContract, AFileThatGivesNoPictureSaysWhy) {
  using Refusal = PictureRead::Refusal;
  Platform& platform = this->driver.GetPlatform();
  const PictureRead broken = platform.ReadPicture(this->unreadable_.string());
  EXPECT_FALSE(broken.picture.has_value());
  EXPECT_EQ(broken.refusal, Refusal::kNotAPicture);
  EXPECT_EQ(platform.ReadPicture(Fixture("no-existe.png")).refusal, Refusal::kUnreadable);

  // 2900 x 2900 pixels of 16 bits a channel; no pixels in the file.
  const fs::path deep = fs::path(this->unreadable_).replace_extension(".png");
  std::ofstream(deep, std::ios::binary) << DeepPng();
  const PictureRead large = platform.ReadPicture(deep.string());
  fs::remove(deep);
  EXPECT_FALSE(large.picture.has_value());
  EXPECT_EQ(large.refusal, Refusal::kTooLarge);
  EXPECT_EQ(large.width, 2900);
  EXPECT_EQ(large.height, 2900);
  EXPECT_EQ(large.bytes, std::uint64_t{2900} * 2900 * 8);

  const PictureRead read = platform.ReadPicture(Fixture("rojo_azul.bmp"));
  EXPECT_EQ(read.refusal, Refusal::kNone);
  EXPECT_EQ(read.picture, platform.LoadPicture(Fixture("rojo_azul.bmp")));
}

}  // namespace
}  // namespace ui::contract
