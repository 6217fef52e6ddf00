// Picture files: both platforms decode them alike, so a template shows the
// same pixels on either, and a file that is no picture gives none.
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "model/canvas.h"
#include "ui/contract/contract.h"

namespace ui::contract {
namespace {

namespace fs = std::filesystem;

std::string Fixture(const std::string& name) {
  return std::string(PLUMIO_SOURCE_DIR) + "/ui/picture_decoder/testdata/" + name;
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

}  // namespace
}  // namespace ui::contract
