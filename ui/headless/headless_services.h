// The platform services of the headless window system, besides windows and
// focus: message boxes answered from a queue, the clipboard, pictures
// decoded from their files or faked by a loader, programs and web pages recorded, pending events
// counted. Each keeps what happened for tests to read back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ui/platform.h"

namespace ui::headless {

// A message box as it was shown, with the answer it gave.
struct ShownMessage {
  std::string title;
  std::string text;
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::None;
  Answer answer = kOk;
};

struct StartedProgram {
  std::string program;
  std::vector<std::string> arguments;
  std::string working_folder;
  bool started = true;  // what StartProgram returned
};

struct WebPageRequest {
  std::string address;
  bool opened = true;  // what OpenWebPage returned
};

// The services part of the headless platform; HeadlessPlatform adds the
// windows and the focus.
class HeadlessServices : public ui::Platform {
 public:
  using PictureLoader = std::function<std::optional<Image>(const std::string&)>;

  // Message boxes. Each box takes the first queued answer. An answer the box
  // has no button for counts as closing it when it is kCancel (Cancel where
  // there is one, else OK) and is refused otherwise (std::runtime_error,
  // after the box is recorded). A box without a queued answer gets kOk where
  // it has OK, else its first button (Retry). More than 1000 boxes answered that
  // way during one user action (or timer tick) throw, so that a retry loop
  // ends a test instead of hanging it.
  // While a box is shown, the action queued with its answer runs (what the
  // user does meanwhile); the windows then take no input but the mouse,
  // whose release goes to the box and reaches no handler.
  Answer MessageBox(const std::string& text, const std::string& title, Buttons buttons,
                    Icon icon) override;
  void QueueAnswer(Answer answer, std::function<void()> meanwhile = {}) {
    answers_.push_back({answer, std::move(meanwhile)});
  }
  bool MessageBoxShown() const { return boxes_shown_ > 0; }
  std::size_t QueuedAnswers() const { return answers_.size(); }
  const std::vector<ShownMessage>& Messages() const { return messages_; }

  // The clipboard holds either a text or a picture; setting one drops the other.
  void ClearClipboard() override;
  void SetClipboardText(const std::string& text) override;
  std::string ClipboardText() const override;  // empty unless it holds a text
  void SetClipboardPicture(const Image& picture) override;
  std::optional<Image> ClipboardPicture() const override;

  // Pictures come from the loader when a test sets one, else from the file,
  // decoded as the Qt platform decodes it (ui/picture_decoder), where the
  // build can (CanDecodePictures); every path asked for is recorded.
  // A loader's nothing is a file that is no picture.
  PictureRead ReadPicture(const std::string& path) override;
  void SetPictureLoader(PictureLoader loader) { loader_ = std::move(loader); }
  // False in a build without Qt: then files give no picture.
  static bool CanDecodePictures();
  const std::vector<std::string>& PictureRequests() const { return picture_requests_; }

  // Nothing (no limit) unless a test sets the area.
  std::optional<Extent> AvailableDisplayArea() const override { return display_area_; }
  void SetAvailableDisplayArea(std::optional<Extent> area) { display_area_ = area; }

  // Recorded; succeeds unless SetStartProgramResult(false).
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& working_folder) override;
  void SetStartProgramResult(bool started) { start_result_ = started; }
  const std::vector<StartedProgram>& StartedPrograms() const { return started_; }

  // Empty unless SetProgramFolder says otherwise.
  std::string ProgramFolder() const override { return program_folder_; }
  void SetProgramFolder(std::string folder) { program_folder_ = std::move(folder); }

  // Recorded; by default opens only http:// and https:// addresses (scheme in
  // any letter case); SetWebPageResult fixes the result for every address.
  bool OpenWebPage(const std::string& address) override;
  void SetWebPageResult(std::optional<bool> opened) { web_result_ = opened; }
  const std::vector<WebPageRequest>& WebPageRequests() const { return web_requests_; }

  // Counts the calls and runs the callback, if any; a call made from inside
  // the callback is only counted. Each tick of an idle timer comes after a
  // call (HeadlessPlatform::RunHandler): a test acts between two steps of
  // the work, a fill's rows, through the callback.
  void ProcessPendingEvents() override;
  void SetPendingEventsCallback(std::function<void()> callback) {
    pending_callback_ = std::move(callback);
  }
  int PendingEventsCalls() const { return pending_calls_; }

  // Random numbers: the queued values first, in order, then a fixed
  // sequence (the same in every run) that SetRandomSeed restarts.
  double Random() override;
  void QueueRandom(std::vector<double> values);
  void SetRandomSeed(std::uint32_t seed);

  // Settings live in memory; Settings and SetSettings hand the whole store
  // over, as a restart finds it.
  using SettingsStore = std::map<std::string, std::string>;
  std::optional<std::string> Setting(const std::string& key) const override;
  void SetSetting(const std::string& key, const std::string& value) override {
    settings_[key] = value;
  }
  const SettingsStore& Settings() const { return settings_; }
  void SetSettings(SettingsStore settings) { settings_ = std::move(settings); }

  // A user action (or a timer tick) begins: the count of unanswered message
  // boxes starts again.
  void UserActionStarts() { default_answers_in_a_row_ = 0; }

 private:
  std::optional<Extent> display_area_;
  struct PlannedAnswer {
    Answer answer;
    std::function<void()> meanwhile;
  };
  std::deque<PlannedAnswer> answers_;
  int boxes_shown_ = 0;
  std::vector<ShownMessage> messages_;
  int default_answers_in_a_row_ = 0;

  std::optional<std::string> clipboard_text_;
  std::optional<Image> clipboard_picture_;

  PictureLoader loader_;
  std::vector<std::string> picture_requests_;

  bool start_result_ = true;
  std::vector<StartedProgram> started_;

  std::string program_folder_;

  std::optional<bool> web_result_;
  std::vector<WebPageRequest> web_requests_;

  std::function<void()> pending_callback_;
  int pending_calls_ = 0;
  bool in_pending_callback_ = false;

  SettingsStore settings_;

  std::deque<double> queued_random_;
  std::minstd_rand random_;
};

}  // namespace ui::headless
