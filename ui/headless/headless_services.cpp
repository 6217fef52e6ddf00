#include "ui/headless/headless_services.h"

#include <cctype>
#include <stdexcept>

#include "ui/picture_decoder/picture_decoder.h"
#include "ui/translated.h"

namespace ui::headless {

namespace {

constexpr int kMaxDefaultAnswers = 1000;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool Offers(Buttons buttons, Answer answer) {
  switch (buttons) {
    case Buttons::Ok:
      return answer == kOk;
    case Buttons::OkCancel:
      return answer == kOk || answer == kCancel;
    case Buttons::RetryCancel:
      return answer == kRetry || answer == kCancel;
    case Buttons::YesNo:
      return answer == kYes || answer == kNo;
    case Buttons::SaveDiscardCancel:
      return answer == kSave || answer == kDiscard || answer == kCancel;
  }
  return false;
}

// What a box gives when nobody answers it: OK where it has one, else its
// first button.
Answer Unanswered(Buttons buttons) {
  switch (buttons) {
    case Buttons::RetryCancel:
      return kRetry;
    case Buttons::YesNo:
      return kYes;
    case Buttons::SaveDiscardCancel:
      return kSave;
    default:
      return kOk;
  }
}

// What closing the box gives: Cancel where it has one, No for a question
// without it, else OK.
Answer Closed(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
      return kOk;
    case Buttons::YesNo:
      return kNo;
    default:
      return kCancel;
  }
}

const char* AnswerName(Answer answer) {
  switch (answer) {
    case kOk:
      return "ok";
    case kCancel:
      return "cancel";
    case kRetry:
      return "retry";
    case kYes:
      return "yes";
    case kNo:
      return "no";
    case kSave:
      return "save";
    case kDiscard:
      return "discard";
  }
  return "?";
}

}  // namespace

Answer HeadlessServices::MessageBox(const std::string& text, const std::string& title,
                                    Buttons buttons, Icon icon) {
  ShownMessage message{TranslatedMessage(title), TranslatedMessage(text), buttons, icon,
                       Unanswered(buttons)};
  std::optional<Answer> refused;
  std::function<void()> meanwhile;
  if (answers_.empty()) {
    if (++default_answers_in_a_row_ > kMaxDefaultAnswers) {
      messages_.push_back(message);
      throw std::runtime_error("message box \"" + title + "\" shown more than " +
                               std::to_string(kMaxDefaultAnswers) +
                               " times in a row without an answer");
    }
  } else {
    default_answers_in_a_row_ = 0;
    const Answer queued = answers_.front().answer;
    meanwhile = std::move(answers_.front().meanwhile);
    answers_.pop_front();
    if (Offers(buttons, queued)) {
      message.answer = queued;
    } else if (queued == kCancel) {
      message.answer = Closed(buttons);
    } else {
      refused = queued;
    }
  }
  messages_.push_back(message);
  if (meanwhile) {
    ++boxes_shown_;
    try {
      meanwhile();
    } catch (...) {
      --boxes_shown_;
      throw;
    }
    --boxes_shown_;
  }
  if (refused) {
    throw std::runtime_error("message box \"" + title + "\" has no button for the answer " +
                             AnswerName(*refused));
  }
  return message.answer;
}

void HeadlessServices::ClearClipboard() {
  clipboard_text_.reset();
  clipboard_picture_.reset();
}

void HeadlessServices::SetClipboardText(const std::string& text) {
  clipboard_picture_.reset();
  clipboard_text_ = text;
}

std::string HeadlessServices::ClipboardText() const {
  return clipboard_text_.value_or("");
}

void HeadlessServices::SetClipboardPicture(const Image& picture) {
  clipboard_text_.reset();
  clipboard_picture_ = picture;
}

std::optional<Image> HeadlessServices::ClipboardPicture() const {
  return clipboard_picture_;
}

PictureRead HeadlessServices::ReadPicture(const std::string& path) {
  picture_requests_.push_back(path);
  if (!loader_) return picture::Decode(path);
  std::optional<Image> loaded = loader_(path);
  if (!loaded) return {std::nullopt, PictureRead::Refusal::kNotAPicture};
  return {std::move(loaded)};
}

bool HeadlessServices::CanDecodePictures() {
  return picture::DecoderAvailable();
}

bool HeadlessServices::StartProgram(const std::string& program,
                                    const std::vector<std::string>& arguments,
                                    const std::string& working_folder) {
  started_.push_back({program, arguments, working_folder, start_result_});
  return start_result_;
}

bool HeadlessServices::OpenWebPage(const std::string& address) {
  const std::string lower = Lower(address);
  const bool web = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
  const bool opened = web_result_.value_or(web);
  web_requests_.push_back({address, opened});
  return opened;
}

std::optional<std::string> HeadlessServices::Setting(const std::string& key) const {
  const auto found = settings_.find(key);
  if (found == settings_.end()) return std::nullopt;
  return found->second;
}

void HeadlessServices::ProcessPendingEvents() {
  ++pending_calls_;
  if (!pending_callback_ || in_pending_callback_) return;
  in_pending_callback_ = true;
  try {
    pending_callback_();
  } catch (...) {
    in_pending_callback_ = false;
    throw;
  }
  in_pending_callback_ = false;
}

}  // namespace ui::headless
