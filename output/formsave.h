// The save dialog: chooses a folder and a name, writes the whole program (the
// main listing, a STOP line and the subroutines) to an ".asc" file and, when
// asked, converts it into a ".tap" tape beside it, telling the user why when
// it cannot, and writes the Spectrum's screen as a ".scr" beside it.
//
// It is made at its first showing and then only hidden after a save; its
// "&Cancelar" button and its close box unload it, and the next showing loads
// it again from its start state, as does the first showing for another
// drawing. Its ticks (.TAP, .SCR) start as the drawing's last save left
// them, else as the last save of any drawing left them (a setting).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "converter/files.h"
#include "files/program_file.h"
#include "files/save_report.h"
#include "templates/file_picker.h"
#include "texts/marker.h"
#include "ui/platform.h"

namespace output {

// The tooltips of "Agregar pantalla .SCR", with a Spectrum and without.
inline constexpr const char* kScreenTickTip =
    N_(" Guarda también NOMBRE.scr: la pantalla que deja el programa en el Spectrum (6912 bytes) ");
inline constexpr const char* kNoSpectrumScreenTip =
    N_(" Sin Spectrum no hay pantalla que guardar: no se ha encontrado una ROM de 48K utilizable ");

class Formsave : public templates::FilePicker {
 public:
  // What the dialog needs of the main window.
  struct Target {
    // The file the drawing was last saved to (empty before its first save),
    // and the one it was opened from or saved to since (empty when it was
    // not opened from a file).
    std::function<std::string()> last_saved_path;
    std::function<std::string()> opened_path;
    std::function<bool()> has_spectrum;
    std::function<WholeProgram()> program;  // what a save writes now
    // The display file of the drawing's run for the listing saved at
    // `listing_path`: `write` gets it at once (true) or once the run ended
    // (false).
    std::function<bool(const std::string& listing_path,
                       std::function<void(const std::array<std::uint8_t, 6912>&)> write)>
        screen_file;
    std::function<void(const std::string&)> show_status;  // the status line's message
    // A save wrote `program` to the listing file `path`.
    std::function<void(const std::string& path, const std::string& program)> saved;
    std::function<void()> abandoned;        // the dialog was left without saving
    std::function<std::string()> web_page;  // the editor's own page
  };
  // Builds the window; it is neither loaded nor shown yet.
  Formsave(ui::Platform& platform, Target target);

  // What the save button of the main window does: loads the dialog when it
  // is not loaded, then shows it modally.
  void Open();

  // The full path of the file the dialog last wrote; emptied on unloading.
  std::string SaveFileName;

  // The moments of a save that another program may come between: after the
  // listing file is written, and after the tape is. Tests put another
  // editor's save there; empty otherwise.
  enum class SaveStage { kListingWritten, kTapeWritten };
  std::function<void(SaveStage)> BetweenSaveSteps;

  // The settings that keep the last save's ticks for a new drawing.
  static constexpr const char* kTapeTickSetting = "save/tap";
  static constexpr const char* kScreenTickSetting = "save/scr";

  void Drive1_Change() override;
  void File1_Click() override;
  void Text1_GotFocus();
  void Text1_LostFocus();
  void Command2_Click() override;  // "&Cancelar"
  void Label19_Click();

 private:
  void Choose() override;  // "&Guardar", and a double click on a file
  void Load() override;
  void Unload() override;
  void Showing() override;
  // The dialog's own controls, between the lists and the buttons and after
  // these (output/formsave_form.cpp).
  static const Form kForm;
  static std::vector<ui::ControlSpec> OwnControls(Formsave* dialog);
  static std::vector<ui::ControlSpec> ControlsAfter(Formsave* dialog);
  void Save();
  void RestoreStartState();
  bool DriveReadable() const;
  bool WithDriveCheck(const std::function<void()>& read_drive);
  void FallBackToDriveC();
  void PresentScreenTick();
  bool MayReplace(const std::vector<std::string>& paths);
  std::string WriteScreen(const std::string& listing_path, const std::string& screen_path,
                          const std::string& saved, bool& later);
  SaveReport MakeTape(const std::string& listing_path, const std::string& listing_bytes,
                      const converter::WriteResult& listing_written,
                      const std::string& program_text, const std::string& tape_path);
  SaveReport MeasureOnly(const std::string& listing_bytes);
  void TellOutOfDate(const std::vector<std::string>& paths, const std::string& listing_path);

  // The dialog's two ticks: those of the drawing's last save, else those
  // kept as settings.
  struct Ticks {
    int tape = 0;
    int screen = 0;
  };
  Ticks TicksForDrawing() const;
  void KeepTicks(const std::string& path, Ticks ticks);
  // The drawing (its file, LastSavedPath) the dialog was loaded or last
  // saved for.
  std::string drawing_;
  // The ticks each file saved this session was saved with.
  std::map<std::string, Ticks> drawing_ticks_;

  Target target_;
  ui::TextBox& Text1 = window_.Get<ui::TextBox>("Text1");
  ui::CheckBox& Check1 = window_.Get<ui::CheckBox>("Check1");
  // "Agregar pantalla .SCR": greyed while the editor has no Spectrum.
  ui::CheckBox& CheckSaveScreen = window_.Get<ui::CheckBox>("CheckSaveScreen");
  const std::string start_drive_ = Drive1.Drive();
  const std::string start_folder_ = Dir1.Path();
  // Where the last session's last save went, read when the dialog is first
  // made: each load this session starts there.
  std::optional<std::string> kept_folder_;
};

}  // namespace output
