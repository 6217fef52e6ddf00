#include "scenario/random_platform.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace scenario::random {

namespace {

// More boxes than this in one action is a loop the user cannot leave.
constexpr std::size_t kMaxBoxesPerAction = 200;

std::vector<ui::Answer> Choices(ui::Buttons buttons) {
  switch (buttons) {
    case ui::Buttons::Ok:
      return {ui::kOk, ui::kCancel};  // OK, or the close box
    case ui::Buttons::OkCancel:
      return {ui::kOk, ui::kCancel};
    case ui::Buttons::RetryCancel:
      return {ui::kRetry, ui::kCancel};
    case ui::Buttons::YesNo:
      return {ui::kYes, ui::kNo, ui::kCancel};  // the close box gives No
    case ui::Buttons::SaveDiscardCancel:
      return {ui::kSave, ui::kDiscard, ui::kCancel};
  }
  return {ui::kCancel};
}

}  // namespace

DriverPlatform::DriverPlatform(ui::headless::HeadlessPlatform& headless, const Sandbox& sandbox)
    : headless_(headless), sandbox_(sandbox) {
  headless_.SetDrives(Sandbox::Drives());
  headless_.SetProgramFolder((sandbox_.Root() / "programa").string());
}

void DriverPlatform::ActionStarts() {
  boxes_.clear();
}

void DriverPlatform::Check(const std::string& path, const char* what) {
  if (breach_.empty() && !sandbox_.Holds(path)) {
    breach_ = std::string(what) + " outside the throw-away folder: " + path;
  }
}

ui::Window& DriverPlatform::CreateWindow(const ui::WindowSpec& spec) {
  return headless_.CreateWindow(spec);
}

ui::Window* DriverPlatform::FindWindow(const std::string& name) {
  return headless_.FindWindow(name);
}

ui::Answer DriverPlatform::MessageBox(const std::string& text, const std::string& title,
                                      ui::Buttons buttons, ui::Icon icon) {
  if (boxes_.size() >= kMaxBoxesPerAction) {
    throw std::runtime_error("more than " + std::to_string(kMaxBoxesPerAction) +
                             " message boxes in one action, the last \"" + title + "\"");
  }
  if (answer_rng_ != nullptr) {
    Action answer;
    answer.verb = Verb::Answer;
    answer.answer = answer_rng_->Pick(Choices(buttons));
    if (drawn_) drawn_(answer);
    headless_.QueueAnswer(answer.answer);
  }
  const ui::Answer given = headless_.MessageBox(text, title, buttons, icon);
  boxes_.push_back({title, text, buttons, icon, given});
  return given;
}

void DriverPlatform::ClearClipboard() {
  headless_.ClearClipboard();
}
void DriverPlatform::SetClipboardText(const std::string& text) {
  headless_.SetClipboardText(text);
}
std::string DriverPlatform::ClipboardText() const {
  return headless_.ClipboardText();
}
void DriverPlatform::SetClipboardPicture(const ui::Image& picture) {
  headless_.SetClipboardPicture(picture);
}
std::optional<ui::Image> DriverPlatform::ClipboardPicture() const {
  return headless_.ClipboardPicture();
}

ui::PictureRead DriverPlatform::ReadPicture(const std::string& path) {
  Check(path, "a picture read");
  if (!breach_.empty()) return {std::nullopt, ui::PictureRead::Refusal::kUnreadable};
  // A real picture decodes as the window's would (recorded there); the
  // sandbox's pictures are "WxH" texts.
  ui::PictureRead real = headless_.ReadPicture(path);
  if (real.picture) return real;
  if (std::optional<ui::Image> made = PictureFromFile(path)) return {std::move(made)};
  return real;
}

bool DriverPlatform::StartProgram(const std::string& program,
                                  const std::vector<std::string>& arguments,
                                  const std::string& working_folder) {
  // The ROM the emulator is told to use is the editor's own, read where the
  // system keeps it; every other argument stays inside.
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (i > 0 && arguments[i - 1] == "--rom-48") continue;
    Check(arguments[i], "a program argument");
  }
  Check(working_folder, "a program's working folder");
  return headless_.StartProgram(program, arguments, working_folder);
}

std::optional<ui::Extent> DriverPlatform::AvailableDisplayArea() const {
  return headless_.AvailableDisplayArea();
}

std::string DriverPlatform::ProgramFolder() const {
  return headless_.ProgramFolder();
}

bool DriverPlatform::OpenWebPage(const std::string& address) {
  return headless_.OpenWebPage(address);
}

void DriverPlatform::ProcessPendingEvents() {
  headless_.ProcessPendingEvents();
}

std::optional<std::string> DriverPlatform::Setting(const std::string& key) const {
  return headless_.Setting(key);
}

void DriverPlatform::SetSetting(const std::string& key, const std::string& value) {
  headless_.SetSetting(key, value);
}

double DriverPlatform::Random() {
  return headless_.Random();
}

std::optional<ui::Image> PictureFromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t cross = content.find('x');
  if (!in.eof() || cross == std::string::npos) return std::nullopt;
  int width = 0, height = 0;
  const char* begin = content.data();
  const char* end = begin + content.size();
  const auto w = std::from_chars(begin, begin + cross, width);
  const auto h = std::from_chars(begin + cross + 1, end, height);
  if (w.ptr != begin + cross || h.ptr != end || w.ec != std::errc{} || h.ec != std::errc{} ||
      width < 1 || height < 1 || width > 4000 || height > 4000) {
    return std::nullopt;
  }
  ui::Image image = ui::SolidImage(width, height, {0, 0, 255});
  for (int i = 0; i < width * height; i += 7) image.pixels[i] = {255, 255, 0};
  return image;
}

}  // namespace scenario::random
