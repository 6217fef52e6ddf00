#include "output/formsave.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "converter/command.h"
#include "converter/tape_image.h"
#include "files/listing_file.h"
#include "files/program_file.h"
#include "texts/catalogue.h"
#include "texts/fill.h"
#include "texts/marker.h"
#include "ui/drive_check.h"
#include "ui/file_system.h"
#include "ui/kept_folder.h"

namespace output {

namespace {

namespace fs = std::filesystem;

constexpr ui::Rgb kWhite{255, 255, 255};
constexpr ui::Rgb kLightOrange{255, 224, 192};
constexpr ui::DriveWarning kDriveWarning{
    N_("No está disponible la Unidad %1\r\rAsegúrese que la Unidad esté cerrada"),
    N_("Advertencia - Plumio")};
constexpr char kWarningTitle[] = N_("Advertencia - Plumio");
constexpr char kReplaceTitle[] = N_("Plumio - Guardar");
constexpr char kKeptFolder[] = "folders/save";  // where the last save went

bool Listable(const std::string& folder) {
  std::error_code error;
  fs::directory_iterator listing(folder, error);
  return !error;
}

int KeptTick(const ui::Platform& platform, const char* key) {
  return platform.Setting(key).value_or("0") == "1" ? 1 : 0;
}

}  // namespace

Formsave::Formsave(ui::Platform& platform, Target target)
    : FilePicker(platform, kForm, OwnControls(this), ControlsAfter(this)),
      target_(std::move(target)),
      kept_folder_(ui::KeptFolder(platform_, kKeptFolder)) {}

void Formsave::Open() {
  // Left hidden after a save, it comes back as it was for that drawing;
  // for another (opened, or new after a reset) it loads anew for that one.
  if (loaded_ && target_.last_saved_path() != drawing_) {
    SaveFileName.clear();
    loaded_ = false;
  }
  ShowModal();
}

void Formsave::Showing() {
  PresentScreenTick();
}

// The screen is the Spectrum's: without one the tick is greyed, saying why.
void Formsave::PresentScreenTick() {
  const bool enabled = target_.has_spectrum();
  if (CheckSaveScreen.Enabled() == enabled) return;
  CheckSaveScreen.SetEnabled(enabled);
  CheckSaveScreen.SetToolTip(texts::Tr(enabled ? kScreenTickTip : kNoSpectrumScreenTip));
}

// A dialog loaded anew starts as its form declares it, in the folder the
// editor was started in; a drawing opened from a file proposes that file
// (or the one it was saved to since).
void Formsave::RestoreStartState() {
  Text1.SetText("");
  Text1.SetBackColour(kWhite);
  const Ticks ticks = TicksForDrawing();
  Check1.SetValue(ticks.tape);
  CheckSaveScreen.SetValue(ticks.screen);
  Drive1.SetDrive(start_drive_);
  Dir1.SetPath(start_folder_);
  if (kept_folder_) Dir1.SetPath(*kept_folder_);
  const std::string own_file = target_.opened_path();
  if (!own_file.empty()) {
    Dir1.SetPath(fs::path(own_file).parent_path().string());
    Text1.SetText(FileName(own_file));
  }
}

void Formsave::Load() {
  drawing_ = target_.last_saved_path();
  RestoreStartState();
  if (WithDriveCheck([this] { File1.Refresh(); })) Dir1_Change();
}

void Formsave::Unload() {
  SaveFileName.clear();
  target_.abandoned();
}

void Formsave::Drive1_Change() {
  if (WithDriveCheck([this] { Dir1.SetPath(Drive1.Drive()); })) Dir1_Change();
}

void Formsave::File1_Click() {
  Text1.SetText(File1.SelectedName());
}

void Formsave::Text1_GotFocus() {
  Text1.SetBackColour(kLightOrange);
}

void Formsave::Text1_LostFocus() {
  Text1.SetBackColour(kWhite);
}

// A drive that names a folder must be readable itself, and so must the
// folder the folder list shows.
bool Formsave::DriveReadable() const {
  const std::string drive = Drive1.Drive();
  if (fs::path(drive).is_absolute() && !Listable(drive)) return false;
  return Listable(Dir1.Path());
}

// Runs `read_drive` until the drive can be read, asking between the tries.
// Retry tries again; Cancel falls back to drive "C:" and gives false.
bool Formsave::WithDriveCheck(const std::function<void()>& read_drive) {
  return ui::ReadDriveOrFallBack(
      platform_, kDriveWarning, Drive1.Drive(),
      [&] {
        read_drive();
        return DriveReadable();
      },
      [this] { FallBackToDriveC(); });
}

// Choosing "C:" runs the change of drive again. When "C:" itself cannot be
// read, Cancel leaves it there: asking about the same drive again and again
// would keep the user from ever getting out.
void Formsave::FallBackToDriveC() {
  if (ui::DriveCaption(Drive1.Drive()) == ui::kFallbackDrive) return;
  Drive1.SetDrive(ui::kFallbackDrive);
  Drive1_Change();
}

void Formsave::Choose() {
  Save();
}

void Formsave::Save() {
  const std::string name = TrimBlanks(Text1.Text());
  const std::string path = name.empty() ? SaveFileName : ListingFilePath(Dir1.Path(), name);
  if (path.empty()) return;
  const Ticks ticks{Check1.Value() == 1 ? 1 : 0, CheckSaveScreen.Value() == 1 ? 1 : 0};
  const bool with_tape = ticks.tape == 1;
  const std::string tape_path = TapePath(path);
  const bool with_screen = ticks.screen == 1 && target_.has_spectrum();
  const std::string screen_path = ScreenPath(path);
  if (!MayReplace({path, with_tape ? tape_path : std::string(),
                   with_screen ? screen_path : std::string()})) {
    return;
  }
  const WholeProgram program = target_.program();
  const std::string bytes = ListingFileBytes(program.text);
  converter::WriteResult written;
  if (!WriteWholeFile(path, bytes, &written)) {
    platform_.MessageBox(NotWrittenMessage(path, written), kWarningTitle, ui::Buttons::Ok,
                         ui::Icon::Exclamation);
    return;
  }
  SaveFileName = path;
  platform_.SetSetting(kKeptFolder, fs::path(path).parent_path().string());
  if (BetweenSaveSteps) BetweenSaveSteps(SaveStage::kListingWritten);
  const SaveReport report =
      with_tape ? MakeTape(path, bytes, written, program.text, tape_path) : MeasureOnly(bytes);
  File1.Refresh();
  if (report.listing_changed) {
    // Another save of that name came between: this drawing is not on disk.
    platform_.MessageBox(report.problem, kWarningTitle, ui::Buttons::Ok, ui::Icon::Exclamation);
    return;
  }
  // The screen may wait for the Spectrum's run: it is written once that ends.
  bool screen_later = false;
  const std::string screen_problem =
      with_screen
          ? WriteScreen(path, screen_path,
                        SavedMessage(FileName(path), report.tape_written ? FileName(tape_path) : "",
                                     report.program_bytes, FileName(screen_path)),
                        screen_later)
          : "";
  if (program.reaches_subroutines) {
    platform_.MessageBox(ReachesSubroutinesMessage(program.subroutine_start), kWarningTitle,
                         ui::Buttons::Ok, ui::Icon::Exclamation);
  }
  if (!report.problem.empty()) {
    platform_.MessageBox(report.problem, kWarningTitle, ui::Buttons::Ok, ui::Icon::Exclamation);
  }
  if (!screen_problem.empty()) {
    platform_.MessageBox(screen_problem, kWarningTitle, ui::Buttons::Ok, ui::Icon::Exclamation);
  }
  TellOutOfDate({with_tape ? std::string() : tape_path, with_screen ? std::string() : screen_path},
                path);
  KeepTicks(path, ticks);
  const bool screen_written = with_screen && screen_problem.empty() && !screen_later;
  std::string saved =
      SavedMessage(FileName(path), report.tape_written ? FileName(tape_path) : "",
                   report.program_bytes, screen_written ? FileName(screen_path) : "");
  if (screen_later) {
    saved += " · " + texts::Fill(texts::Tr("%1 se guardará cuando acabe el Spectrum"),
                                 {FileName(screen_path)});
  }
  target_.show_status(saved);
  window_.Hide();
  target_.saved(path, program.text);
  drawing_ = target_.last_saved_path();
}

// Files of the drawing's name that this save left as they were: said to be
// out of date, so that nobody takes an older tape for this drawing's.
void Formsave::TellOutOfDate(const std::vector<std::string>& paths,
                             const std::string& listing_path) {
  std::vector<std::string> names;
  for (const std::string& path : paths) {
    if (!path.empty() && IsRegularFile(path) && !SameFile(path, listing_path)) {
      names.push_back(FileName(path));
    }
  }
  if (names.empty()) return;
  platform_.MessageBox(OutOfDateMessage(names), kWarningTitle, ui::Buttons::Ok,
                       ui::Icon::Exclamation);
}

// A drawing saved this session takes the ticks of its last save; one opened
// from a file, those of the files of its name beside it (when any is there);
// any other, the ticks of the last save, kept between sessions.
Formsave::Ticks Formsave::TicksForDrawing() const {
  const std::string own = target_.last_saved_path();
  if (!own.empty()) {
    if (const auto kept = drawing_ticks_.find(own); kept != drawing_ticks_.end()) {
      return kept->second;
    }
    const Ticks beside{IsRegularFile(TapePath(own)) ? 1 : 0,
                       IsRegularFile(ScreenPath(own)) ? 1 : 0};
    if (beside.tape == 1 || beside.screen == 1) return beside;
  }
  return {KeptTick(platform_, kTapeTickSetting), KeptTick(platform_, kScreenTickSetting)};
}

void Formsave::KeepTicks(const std::string& path, Ticks ticks) {
  drawing_ticks_[path] = ticks;
  platform_.SetSetting(kTapeTickSetting, std::to_string(ticks.tape));
  platform_.SetSetting(kScreenTickSetting, std::to_string(ticks.screen));
}

// Another file of that name is replaced only when the user says so; the
// drawing's own file, saved again, is not asked about, and what is no file
// (a folder, a device) is refused by the writing itself. A link is written
// through, so the question names the file at its end, and a link that
// leads to no file yet is asked about too: the save would create its file.
bool Formsave::MayReplace(const std::vector<std::string>& paths) {
  const std::string own = target_.last_saved_path();
  std::vector<FileToReplace> others;
  for (const std::string& path : paths) {
    if (path.empty()) continue;
    const converter::LinkEnd end = converter::WhereLinksLead(path);
    const bool dangling = end.through_link && end.error == 0 && !end.exists;
    const bool other_file = IsRegularFile(path) && !SameFile(path, own) &&
                            !SameFile(path, TapePathIfSaved(own)) &&
                            !SameFile(path, ScreenPathIfSaved(own));
    if (!dangling && !other_file) continue;
    others.push_back({FileName(path), end.through_link ? end.path : std::string(), !dangling});
  }
  if (others.empty()) return true;
  return platform_.MessageBox(ReplaceQuestion(others), kReplaceTitle, ui::Buttons::YesNo,
                              ui::Icon::Question) == ui::kYes;
}

// The tape, made here through the converter: what was written, or why not.
SaveReport Formsave::MakeTape(const std::string& listing_path, const std::string& listing_bytes,
                              const converter::WriteResult& listing_written,
                              const std::string& program_text, const std::string& tape_path) {
  SaveReport report;
  // A tape that is a link to the listing would be written over it.
  if (SameFile(listing_path, tape_path)) {
    report.problem = TapeIsTheListingMessage(FileName(tape_path), FileName(listing_path));
    return report;
  }
  // Converted as the code boxes hold it, so that a line the converter
  // refuses is numbered as the boxes show it (the file lacks their empty
  // first line); the tape is the same.
  const converter::Conversion conversion =
      converter::ConvertListing(ToLatin1(program_text), converter::TapeName(tape_path));
  const bool old_tape = Exists(tape_path);
  if (!conversion.problem.message.empty()) {
    report.problem = TapeNotMadeMessage(conversion.problem, FileName(tape_path), old_tape);
    return report;
  }
  report.program_bytes = ProgramLengthOf(conversion.tape);
  // The tape goes beside this save's listing only: another save of that
  // name (another editor) may have come between.
  const auto listing_changed = [&] {
    if (converter::StillTheFileWritten(listing_path, listing_written, listing_bytes)) return false;
    report.listing_changed = true;
    report.problem = ListingChangedMessage(listing_path, FileName(tape_path), report.tape_written);
    return true;
  };
  if (listing_changed()) return report;
  converter::WriteResult written;
  if (!WriteWholeFile(tape_path, conversion.tape, &written)) {
    report.problem = TapeNotWrittenMessage(tape_path, old_tape, written);
    return report;
  }
  report.tape_written = true;
  if (BetweenSaveSteps) BetweenSaveSteps(SaveStage::kTapeWritten);
  listing_changed();
  return report;
}

// The Spectrum's screen as the program leaves it, written beside the
// listing: empty when written (or to be written once the run ends, `later`),
// else the warning to show. A screen written later shows `saved`, or the
// warning, then.
std::string Formsave::WriteScreen(const std::string& listing_path, const std::string& screen_path,
                                  const std::string& saved, bool& later) {
  if (SameFile(listing_path, screen_path)) {
    return ScreenIsTheListingMessage(FileName(screen_path), FileName(listing_path));
  }
  const bool old_screen = Exists(screen_path);
  struct Outcome {
    bool later = false;
    std::string problem;
  };
  const auto outcome = std::make_shared<Outcome>();
  ui::Platform& platform = platform_;
  const auto show_status = target_.show_status;
  const bool at_once = target_.screen_file(
      listing_path, [outcome, screen_path, old_screen, saved, &platform,
                     show_status](const std::array<std::uint8_t, 6912>& display) {
        converter::WriteResult written;
        if (WriteWholeFile(screen_path, std::string(display.begin(), display.end()), &written)) {
          if (outcome->later) show_status(saved);
          return;
        }
        const std::string message = ScreenNotWrittenMessage(screen_path, old_screen, written);
        if (outcome->later) {
          platform.MessageBox(message, kWarningTitle, ui::Buttons::Ok, ui::Icon::Exclamation);
        } else {
          outcome->problem = message;
        }
      });
  outcome->later = !at_once;
  later = outcome->later;
  return outcome->problem;
}

SaveReport Formsave::MeasureOnly(const std::string& listing_bytes) {
  SaveReport report;
  const converter::ReadResult read = converter::ReadListing(listing_bytes);
  if (read.problem.message.empty()) report.program_bytes = read.program.bytes.size();
  return report;
}

void Formsave::Command2_Click() {
  SaveFileName.clear();
  window_.Close();
}

void Formsave::Label19_Click() {
  platform_.OpenWebPage(target_.web_page());
}

}  // namespace output
