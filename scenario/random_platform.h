// The platform the editor sees during a random session: the headless one,
// with the driver in between where the user or the machine would answer.
// Message boxes get an answer drawn at random (kept for the script), and
// every program start and picture read is checked to stay inside the
// session's throw-away folder. Pictures come from the files' "WxH" content.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "scenario/random_rng.h"
#include "scenario/random_sandbox.h"
#include "scenario/script.h"
#include "ui/headless/headless_platform.h"

namespace scenario::random {

class DriverPlatform final : public ui::Platform {
 public:
  DriverPlatform(ui::headless::HeadlessPlatform& headless, const Sandbox& sandbox);

  // With an Rng, each message box gets an answer drawn from it, handed to
  // `drawn` as an answer line before the box takes it; without, the boxes
  // take the answers queued on the headless platform (a script's).
  void AnswerWith(Rng* rng, std::function<void(const Action&)> drawn) {
    answer_rng_ = rng;
    drawn_ = std::move(drawn);
  }
  // An action begins: the boxes and answers of the last one are forgotten.
  void ActionStarts();
  // The boxes shown during this action, with their answers.
  const std::vector<ui::headless::ShownMessage>& BoxesThisAction() const { return boxes_; }
  // What went outside the throw-away folder; empty while nothing did.
  const std::string& Breach() const { return breach_; }

  ui::Window& CreateWindow(const ui::WindowSpec& spec) override;
  ui::Window* FindWindow(const std::string& name) override;
  ui::Answer MessageBox(const std::string& text, const std::string& title, ui::Buttons buttons,
                        ui::Icon icon) override;
  void ClearClipboard() override;
  void SetClipboardText(const std::string& text) override;
  std::string ClipboardText() const override;
  void SetClipboardPicture(const ui::Image& picture) override;
  std::optional<ui::Image> ClipboardPicture() const override;
  ui::PictureRead ReadPicture(const std::string& path) override;
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& working_folder) override;
  std::string ProgramFolder() const override;
  std::optional<ui::Extent> AvailableDisplayArea() const override;
  bool OpenWebPage(const std::string& address) override;
  void ProcessPendingEvents() override;
  double Random() override;
  std::optional<std::string> Setting(const std::string& key) const override;
  void SetSetting(const std::string& key, const std::string& value) override;

 private:
  void Check(const std::string& path, const char* what);

  ui::headless::HeadlessPlatform& headless_;
  const Sandbox& sandbox_;
  Rng* answer_rng_ = nullptr;
  std::vector<ui::headless::ShownMessage> boxes_;
  std::function<void(const Action&)> drawn_;
  std::string breach_;
};

// The picture a file of the throw-away folder stands for: "WxH" as its
// whole content gives a picture of that size (up to 4000 x 4000), anything
// else none.
std::optional<ui::Image> PictureFromFile(const std::string& path);

}  // namespace scenario::random
