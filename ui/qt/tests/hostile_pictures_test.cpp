// Pictures that are not what they seem, through Qt's real decoders: read
// directly, chosen in the real template picker and zoomed.
#include <gtest/gtest.h>

#include <QImageReader>
#include <QTest>
#include <cstdlib>

#include <unistd.h>

#include "core/tramolux.h"
#include "ui/qt/picture.h"
#include "ui/qt/tests/hostile_pictures.h"
#include "ui/qt/tests/support.h"
#include "ui/screen.h"

namespace ui::qt::testing {
namespace {

constexpr Rgb kGood{0, 160, 0};  // the template loaded before the hostile ones

Rgb FromQRgb(QRgb colour) {
  return ToRgb(QColor(colour));
}

// Each channel within one step of `expected`.
bool Near(Rgb colour, Rgb expected, int tolerance = 1) {
  return std::abs(colour.r - expected.r) <= tolerance &&
         std::abs(colour.g - expected.g) <= tolerance &&
         std::abs(colour.b - expected.b) <= tolerance;
}

// Half of `top` over `under`, as a pixel of alpha 128 shows.
Rgb HalfOver(Rgb top, Rgb under) {
  const auto mix = [](int a, int b) {
    return static_cast<std::uint8_t>((a * 128 + b * 127) / 255);
  };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b)};
}

const char* const kUnreadable[] = {"vacia.png",  "cortada.png", "texto.bmp",
                                   "enorme.png", "enorme.jpg",  "enorme.gif",
                                   "enorme.bmp", "carpeta.jpg", "no-existe.png"};

TEST(HostilePictureFiles, LoadPictureReadsWhatIsAPictureWhateverItsName) {
  HostileFolder files;
  ASSERT_TRUE(files.dir.isValid());
  QtPlatform platform;
  for (const char* name : kUnreadable) {
    EXPECT_FALSE(platform.LoadPicture(files.StdPath(name)).has_value()) << name;
  }
  const std::optional<Image> jpeg = platform.LoadPicture(files.StdPath("foto.bmp"));
  ASSERT_TRUE(jpeg.has_value());
  EXPECT_EQ(jpeg->width, 64);
  EXPECT_EQ(jpeg->height, 40);
  EXPECT_TRUE(Near(jpeg->At(10, 10), FromQRgb(kJpegColour), 3));

  const std::optional<Image> dot = platform.LoadPicture(files.StdPath("punto.png"));
  ASSERT_TRUE(dot.has_value());
  EXPECT_EQ(*dot, (Image{1, 1, {FromQRgb(kDotColour)}}));

  // Transparency is kept for the screen to blend; an opaque picture has none.
  const std::optional<Image> clear = platform.LoadPicture(files.StdPath("alfa.png"));
  ASSERT_TRUE(clear.has_value());
  EXPECT_EQ(clear->alpha, (std::vector<std::uint8_t>{255, 128, 0, 255, 0, 0, 0, 0}));
  EXPECT_EQ(clear->At(3, 0), (Rgb{0, 0, 255}));
  EXPECT_TRUE(jpeg->alpha.empty());
}

// The decoders refuse pictures far beyond what a template needs before they
// take the memory, while a camera's photo still loads.
TEST(HostilePictureFiles, TheMemoryLimitRefusesHugePicturesButNotAPhoto) {
  HostileFolder files;
  ASSERT_TRUE(files.dir.isValid());
  QtPlatform platform;
  // 100 MB once decoded: more than a tracing template should ever take.
  ASSERT_TRUE(files.Write("grande.jpg", HostileFolder::JpegOfSize(5000, 5000)));
  EXPECT_FALSE(platform.LoadPicture(files.StdPath("grande.jpg")).has_value());

  ASSERT_TRUE(files.Write(
      "foto.jpg", HostileFolder::Encoded(HostileFolder::Solid(4000, 3000, kJpegColour), "JPEG")));
  const std::optional<Image> photo = platform.LoadPicture(files.StdPath("foto.jpg"));
  ASSERT_TRUE(photo.has_value());
  EXPECT_EQ(photo->width, 4000);
  EXPECT_EQ(photo->height, 3000);
}

// A picture control paints the pixels it holds, not a second copy of them.
TEST(HostilePictureFiles, APictureControlHoldsItsPictureOnce) {
  QtPlatform platform;
  Window& window = platform.CreateWindow(
      {.name = "Form1", .controls = {{.kind = Kind::Picture, .name = "Image1", .stretch = true}}});
  auto& control = window.Get<PictureControl>("Image1");
  control.SetPicture(SolidImage(2000, 1500, Rgb{9, 8, 7}));
  const QImage& painted = static_cast<PictureWidget*>(WidgetOf(window, "Image1"))->Image();
  EXPECT_EQ(painted.size(), QSize(2000, 1500));
  EXPECT_EQ(painted.constBits(), reinterpret_cast<const uchar*>(control.Picture()->pixels.data()));
  EXPECT_EQ(FromQRgb(painted.pixel(1999, 1499)), (Rgb{9, 8, 7}));
  control.SetPicture(std::nullopt);
  EXPECT_TRUE(static_cast<PictureWidget*>(WidgetOf(window, "Image1"))->Image().isNull());
}

// The editor with a folder of hostile files, driven as a user drives it.
class PickerAndZoom : public ::testing::Test {
 protected:
  PickerAndZoom() : editor(platform), window(editor.Window()) {}

  void SetUp() override {
    ASSERT_TRUE(files.dir.isValid());
    const QRgb good = qRgb(kGood.r, kGood.g, kGood.b);
    ASSERT_TRUE(files.Write("buena.png",
                            HostileFolder::Encoded(HostileFolder::Solid(256, 176, good), "PNG")));
    ASSERT_TRUE(ShowActive(window));
  }

  Screen& Surface() { return window.Get<ScreenControl>("Picture1").Surface(); }
  Window& Picker() { return *platform.FindWindow("Formopen"); }
  const std::optional<Image>& Preview(const char* name) {
    return Picker().Get<PictureControl>(name).Picture();
  }
  void Click(Window& on, const char* name) {
    QTest::mouseClick(WidgetOf(on, name), Qt::LeftButton);
  }

  // "Command28", the lists moved to the folder, a click on `name`.
  void OpenAndChoose(const char* name) {
    Click(window, "Command28");
    ASSERT_NE(platform.FindWindow("Formopen"), nullptr);
    ASSERT_TRUE(WaitFor([&] { return Picker().IsShown(); }));
    Picker().Get<DirList>("Dir1").SetPath(files.dir.path().toStdString());
    Picker().Get<FileList>("File1").SetPath(files.dir.path().toStdString());
    ASSERT_TRUE(ClickFile(Picker(), files.Path(name))) << name;
  }
  void Abrir() {
    Click(Picker(), "Command1");
    EXPECT_FALSE(Picker().IsShown());
  }
  // "&Abrir" on a file that gives no picture: a warning that names the file
  // and `reason` (in part), and the picker stays open; then it is cancelled.
  void AbrirRefused(const char* name, const QString& reason) {
    BoxAnswerer answerer;
    Click(Picker(), "Command1");
    ASSERT_EQ(answerer.shown.size(), 1u) << name;
    EXPECT_EQ(answerer.shown[0].first, "Advertencia - Plumio");
    EXPECT_TRUE(answerer.shown[0].second.contains(files.Path(name))) << name;
    EXPECT_TRUE(answerer.shown[0].second.contains(reason))
        << name << ": " << answerer.shown[0].second.toStdString();
    EXPECT_TRUE(Picker().IsShown());
    Click(Picker(), "Command2");
    EXPECT_FALSE(Picker().IsShown());
  }
  // "Command16": what the zoom window shows, as a picture and as painted;
  // then the window is closed.
  void ZoomAndClose(std::optional<Image>& picture, QImage& painted) {
    Click(window, "Command16");
    Window* zoom = platform.FindWindow("Form1");
    ASSERT_NE(zoom, nullptr);
    ASSERT_TRUE(WaitFor([&] { return zoom->IsShown(); }));
    picture = zoom->Get<PictureControl>("Image1").Picture();
    painted = WidgetOf(*zoom, "Image1")->grab().toImage();
    zoom->Close();
  }

  HostileFolder files;
  QtPlatform platform;
  core::Tramolux editor;
  Window& window;
};

// Each file that gives no picture says why on "&Abrir" and changes nothing.
TEST_F(PickerAndZoom, AFileThatIsNoPictureSaysWhyAndChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(OpenAndChoose("buena.png"));
  Abrir();
  editor.EditDocument("", [](model::Drawing& d) { d.canvas.SetPixel(5, 5, Rgb{0, 0, 0}); });
  const Image good = *editor.Document().canvas.Template();
  const std::vector<Rgb> screen = Surface().Pixels();
  const std::optional<Image> preview = Preview("Image2");
  const std::optional<Image> cut = Preview("Picture1");
  for (const char* name : kUnreadable) {
    if (QFileInfo(files.Path(name)).isDir() || !QFileInfo::exists(files.Path(name))) continue;
    SCOPED_TRACE(name);
    ASSERT_NO_FATAL_FAILURE(OpenAndChoose(name));
    EXPECT_EQ(Preview("Image2"), preview);
    EXPECT_EQ(Preview("Picture1"), cut);
    // Qt's BMP reader takes a BMP beyond 16384 x 16384 pixels for no
    // picture at all, before it gives a size.
    const bool huge = QString(name).startsWith("enorme") && !QString(name).endsWith(".bmp");
    AbrirRefused(name, huge ? "la imagen es demasiado grande: 30000 x 30000 puntos"
                            : "no es una imagen que el editor pueda leer");
    EXPECT_EQ(*editor.Document().canvas.Template(), good);
    EXPECT_EQ(Surface().Pixels(), screen);
    std::optional<Image> zoomed;
    QImage painted;
    ASSERT_NO_FATAL_FAILURE(ZoomAndClose(zoomed, painted));
    EXPECT_EQ(zoomed, good);
    EXPECT_EQ(FromQRgb(painted.pixel(painted.width() / 2, painted.height() / 2)), kGood);
  }
}

// Pictures that Qt's decoders refuse for the memory they would take: a
// PNG of 2900 x 2900 pixels at 16 bits a channel (64 MB and more decoded,
// where the same at 8 bits loads), and one a user may not read. Each says
// why on "&Abrir".
TEST_F(PickerAndZoom, ADeepPictureAndAnUnreadableOneSayWhy) {
  QImage deep(2900, 2900, QImage::Format_RGBA64);
  deep.fill(QColor(10, 200, 30));
  ASSERT_TRUE(files.Write("honda.png", HostileFolder::Encoded(deep, "PNG")));
  ASSERT_TRUE(files.Write(
      "plana.png", HostileFolder::Encoded(HostileFolder::Solid(2900, 2900, 0xff0ac81e), "PNG")));
  ASSERT_NO_FATAL_FAILURE(OpenAndChoose("honda.png"));
  AbrirRefused("honda.png",
               "la imagen es demasiado grande: 2900 x 2900 puntos ocuparían 65 MB al leerla, y el "
               "límite es de 64 MB");
  EXPECT_EQ(editor.Document().canvas.Template(), nullptr);
  ASSERT_NO_FATAL_FAILURE(OpenAndChoose("plana.png"));
  Abrir();
  ASSERT_NE(editor.Document().canvas.Template(), nullptr);
  EXPECT_EQ(editor.Document().canvas.Template()->width, 2900);

  // Root reads any file: the refusal is there only for another user.
  if (geteuid() == 0) return;
  ASSERT_TRUE(QFile(files.Path("plana.png")).setPermissions({}));
  ASSERT_NO_FATAL_FAILURE(OpenAndChoose("plana.png"));
  AbrirRefused("plana.png", "no tiene permiso para leerlo");
}

TEST_F(PickerAndZoom, AFolderNamedLikeAPictureIsNoFileToChoose) {
  ASSERT_NO_FATAL_FAILURE(OpenAndChoose("buena.png"));
  Abrir();
  const Image good = *editor.Document().canvas.Template();
  ASSERT_NO_FATAL_FAILURE(OpenAndChoose("foto.bmp"));
  const std::vector<std::string> listed = Picker().Get<FileList>("File1").Files();
  EXPECT_EQ(std::count(listed.begin(), listed.end(), "carpeta.jpg"), 0);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), "foto.bmp"), 1);
  // Gone into it, where nothing is listed: "&Abrir" only closes the picker.
  Picker().Get<DirList>("Dir1").SetPath(files.StdPath("carpeta.jpg"));
  Picker().Get<FileList>("File1").SetPath(files.StdPath("carpeta.jpg"));
  Abrir();
  EXPECT_EQ(*editor.Document().canvas.Template(), good);
}

TEST_F(PickerAndZoom, AJpegNamedBmpAndA1x1PictureLoad) {
  ASSERT_NO_FATAL_FAILURE(OpenAndChoose("foto.bmp"));
  Abrir();
  ASSERT_TRUE(editor.Document().canvas.Template() != nullptr);
  EXPECT_EQ(editor.Document().canvas.Template()->width, 64);
  EXPECT_TRUE(Near(Surface().Pixel(63, 39), FromQRgb(kJpegColour), 3));
  EXPECT_EQ(Surface().Pixel(64, 0), Surface().Background());

  ASSERT_NO_FATAL_FAILURE(OpenAndChoose("punto.png"));
  const Rgb dot = FromQRgb(kDotColour);
  ASSERT_TRUE(Preview("Picture1").has_value());
  EXPECT_EQ(*Preview("Picture1"), (Image{1, 1, {dot}}));
  EXPECT_EQ(FromQRgb(WidgetOf(Picker(), "Image2")->grab().toImage().pixel(128, 88)), dot);
  Abrir();
  EXPECT_EQ(Surface().Pixel(0, 0), dot);
  EXPECT_EQ(Surface().Pixel(1, 0), Surface().Background());
  EXPECT_EQ(Surface().Pixel(0, 1), Surface().Background());
  std::optional<Image> zoomed;
  QImage painted;
  ASSERT_NO_FATAL_FAILURE(ZoomAndClose(zoomed, painted));
  EXPECT_EQ(zoomed, (Image{1, 1, {dot}}));
  EXPECT_EQ(painted.size(), QSize(512, 352));
  EXPECT_EQ(FromQRgb(painted.pixel(0, 0)), dot);
  EXPECT_EQ(FromQRgb(painted.pixel(511, 351)), dot);
}

// Where a picture is transparent the paper shows through, on the screen, in
// the previews and in the zoom alike.
TEST_F(PickerAndZoom, TransparentPartsShowThePaper) {
  ASSERT_NO_FATAL_FAILURE(OpenAndChoose("alfa.png"));
  const Rgb paper = Surface().Background();
  const Rgb red{255, 0, 0}, blue{0, 0, 255};
  const QImage cut = WidgetOf(Picker(), "Picture1")->grab().toImage();
  EXPECT_EQ(FromQRgb(cut.pixel(0, 0)), red);
  EXPECT_TRUE(Near(FromQRgb(cut.pixel(1, 0)), HalfOver(red, paper)));
  EXPECT_EQ(FromQRgb(cut.pixel(2, 0)), paper);
  EXPECT_EQ(FromQRgb(cut.pixel(0, 1)), paper);
  // Stretched smoothly: within a step or two of the colours.
  const QImage whole = WidgetOf(Picker(), "Image2")->grab().toImage();
  EXPECT_TRUE(Near(FromQRgb(whole.pixel(32, 132)), paper, 2));  // mid bottom-left pixel
  EXPECT_TRUE(Near(FromQRgb(whole.pixel(224, 44)), blue, 2));

  Abrir();
  EXPECT_EQ(Surface().Pixel(0, 0), red);
  EXPECT_TRUE(Near(Surface().Pixel(1, 0), HalfOver(red, paper)));
  EXPECT_EQ(Surface().Pixel(2, 0), paper);
  EXPECT_EQ(Surface().Pixel(3, 0), blue);
  EXPECT_EQ(Surface().Pixel(0, 1), paper);

  std::optional<Image> zoomed;
  QImage painted;
  ASSERT_NO_FATAL_FAILURE(ZoomAndClose(zoomed, painted));
  ASSERT_TRUE(zoomed.has_value());
  EXPECT_EQ(zoomed->At(2, 0), paper);
  EXPECT_TRUE(Near(FromQRgb(painted.pixel(64, 264)), paper, 2));
  EXPECT_TRUE(Near(FromQRgb(painted.pixel(448, 88)), blue, 2));
}

}  // namespace
}  // namespace ui::qt::testing
