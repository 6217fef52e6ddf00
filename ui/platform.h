// Everything the logic needs of the window system beyond the controls:
// windows, message boxes, the clipboard, pictures, programs, web pages and
// letting pending events run, random numbers, the user's settings. Implemented
// headless (tests) and with Qt.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/image.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace ui {

// Message-box buttons and answers, numbered as the classic window system does
// (Save and Discard, which it lacks, after its own).
enum class Buttons { Ok, OkCancel, RetryCancel, YesNo, SaveDiscardCancel };
enum class Icon { None, Information, Exclamation, Question };
enum Answer { kOk = 1, kCancel = 2, kRetry = 4, kYes = 6, kNo = 7, kSave = 8, kDiscard = 9 };

class Window {
 public:
  virtual ~Window() = default;

  virtual const std::string& Name() const = 0;
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;

  // Shows the window. A modal window keeps the others from taking input
  // until it is hidden; Show returns at once in both cases.
  virtual void Show(bool modal) = 0;
  virtual void Hide() = 0;
  virtual bool IsShown() const = 0;
  virtual void BringToFront() = 0;
  // Closes the window as its close box does: hides it and runs its unload
  // handler. The window can be shown again afterwards.
  virtual void Close() = 0;

  // Outer size in pixels.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void Resize(int width, int height) = 0;
  // Size of the inside, without title bar and frame: where the controls are.
  virtual int InnerWidth() const = 0;
  virtual int InnerHeight() const = 0;

  // The control of this name; nullptr when there is none.
  virtual Control* Find(const std::string& name) = 0;

  // Drops every handler of the window and its controls, timers included:
  // nothing the user or time does reaches the logic any more. The platform
  // keeps its windows to the end, so the logic object whose handlers the
  // declaration captured calls this when it goes first.
  virtual void Silence() = 0;

  // The control of this name and kind; throws std::logic_error when the
  // window has no such control (a fault in the window's declaration).
  template <class T>
  T& Get(const std::string& name);
};

// A size in pixels.
struct Extent {
  int width = 0;
  int height = 0;
  friend bool operator==(const Extent&, const Extent&) = default;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // The part of the display the windows open on that they may take (the
  // desktop without its panels and docks), in pixels; nothing when the
  // window system does not say.
  virtual std::optional<Extent> AvailableDisplayArea() const = 0;

  // Builds a window from its declaration. The platform owns it until the end.
  virtual Window& CreateWindow(const WindowSpec& spec) = 0;
  virtual Window* FindWindow(const std::string& name) = 0;

  // Shows a message box and returns the button chosen (closing it counts as
  // Cancel where there is one, No for a Yes/No question, else OK).
  virtual Answer MessageBox(const std::string& text, const std::string& title, Buttons buttons,
                            Icon icon) = 0;

  virtual void ClearClipboard() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
  virtual std::string ClipboardText() const = 0;
  virtual void SetClipboardPicture(const Image& picture) = 0;
  virtual std::optional<Image> ClipboardPicture() const = 0;

  // Reads a picture file (JPEG, GIF, BMP, PNG), its format found from its
  // content; when it gives none, why (PictureRead::Refusal): it cannot be
  // read, it is no picture or is cut short, it would take more memory than
  // the decoder's limit (with its size), or nothing decodes pictures here.
  virtual PictureRead ReadPicture(const std::string& path) = 0;
  // The picture ReadPicture reads; nothing when it reads none.
  std::optional<Image> LoadPicture(const std::string& path) { return ReadPicture(path).picture; }

  // Starts a program from an argument list, without a shell and without
  // waiting for it; false when it could not be started. A program named
  // without a folder is looked up in PATH.
  virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                            const std::string& working_folder) = 0;

  // The folder the editor's own program file lies in, where the programs
  // that come with it (the tape converter) are found; empty when unknown.
  virtual std::string ProgramFolder() const = 0;

  // Opens an http or https address in the default browser; false otherwise.
  virtual bool OpenWebPage(const std::string& address) = 0;

  // Lets pending window events run (a long operation calls it between steps).
  virtual void ProcessPendingEvents() = 0;

  // A uniformly distributed random number in [0, 1).
  virtual double Random() = 0;

  // The user's settings, kept between sessions where the platform can (Qt:
  // an ini file in the user's configuration folder; headless: memory).
  // Keys are words joined by '/' ("view/zoom"); values are any UTF-8 text,
  // the empty text included. Nothing for a key never set.
  virtual std::optional<std::string> Setting(const std::string& key) const = 0;
  virtual void SetSetting(const std::string& key, const std::string& value) = 0;
};

template <class T>
T& Window::Get(const std::string& name) {
  T* control = dynamic_cast<T*>(Find(name));
  if (control == nullptr) throw std::logic_error("window " + Name() + " has no control " + name);
  return *control;
}

}  // namespace ui
