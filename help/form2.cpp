// The help window: its declaration and handlers.
#include "help/form2.h"
#include "texts/marker.h"

#include <utility>

#include "help/help_links.h"
#include "help/help_texts.h"
#include "help/web_addresses.h"

namespace help {

namespace {

using ui::ControlSpec;
using ui::Kind;

struct Section {
  const char* heading_name;
  const char* heading;
  const char* box_name;
  const char* text;
  ui::Rgb back;  // light, one of its own for each section
};

const Section kSections[] = {
    {"Label1", N_("GÉNESIS DEL PROGRAMA"), "Text3", texts::kGenesis, {255, 250, 225}},
    {"Label2", N_("CONSEJOS DEL AUTOR"), "Text7", texts::kAuthorTips, {232, 246, 228}},
    {"Label3", N_("PORTABILIDAD"), "Text6", texts::kPortability, {228, 238, 252}},
    {"Label4", N_("PANEL DE COLORES"), "Text1", texts::kColourPanel, {252, 232, 236}},
    {"Label5", N_("MODO DE DIBUJO"), "Text2", texts::kDrawingModes, {238, 232, 252}},
    {"Label7", N_("PANTALLA SIMULADA"), "Text4", texts::kScreen, {226, 246, 246}},
    {"Label8", N_("GENERADOR DE CÓDIGO"), "Text5", texts::kCodeGenerator, {252, 240, 224}},
};

ControlSpec Link(ControlSpec spec, void (Form2::*handler)(), Form2& w) {
  spec.on.click = [&w, handler] { (w.*handler)(); };
  return spec;
}

}  // namespace

Form2::Form2(ui::Platform& platform, std::string web_page_address)
    : platform_(platform),
      web_page_address_(std::move(web_page_address)),
      window_(platform.CreateWindow(Declaration())) {}

ui::WindowSpec Form2::Declaration() {
  ui::WindowSpec spec{.name = "Form2", .caption = N_("Plumio - Ayuda integrada ...")};
  auto& c = spec.controls;
  c.push_back({.kind = Kind::Picture,
               .name = "Image3",
               .accessible_name = N_("Ayuda integrada de Plumio"),
               .picture = "help-title"});
  for (const Section& s : kSections) {
    c.push_back({.kind = Kind::Label, .name = s.heading_name, .caption = s.heading});
    c.push_back({.kind = Kind::TextBox,
                 .name = s.box_name,
                 .caption = s.text,
                 .accessible_name = s.heading,
                 .multi_line = true,
                 .locked = true,
                 .back_colour = s.back});
  }
  c.push_back(
      Link({.kind = Kind::CommandButton,
            .name = "Command1",
            .caption = N_("Descargar BASin ..."),
            .tooltip = N_(" Descarga la utilidad BASinC completa desde un servidor seguro ")},
           &Form2::Command1_Click, *this));
  c.push_back(Link({.kind = Kind::Picture,
                    .name = "Image1",
                    .tooltip = N_(" Visita la web de Plumio y descubre las novedades acerca de "
                                  "este software ... "),
                    .picture = "logo-plumio"},
                   &Form2::Image1_Click, *this));
  c.push_back(Link({.kind = Kind::Label,
                    .name = "Label6",
                    .caption = N_("web del proyecto ..."),
                    .tooltip = N_(" Visita la web del proyecto ... ")},
                   &Form2::Label6_Click, *this));
  c.push_back(Link({.kind = Kind::Picture,
                    .name = "Image15",
                    .accessible_name = N_("Banner del proyecto Brezomar"),
                    .picture = "banner-brezomar"},
                   &Form2::Image15_Click, *this));
  c.push_back(Link({.kind = Kind::Picture,
                    .name = "Image2",
                    .tooltip = N_(" Visita la web del proyecto Brezomar ... "),
                    .picture = "logo-brezomar"},
                   &Form2::Image2_Click, *this));
  c.push_back(Link({.kind = Kind::Label, .name = "Label32", .caption = kBannerCaption},
                   &Form2::Label32_Click, *this));
  spec.escape_closes = true;
  return spec;
}

void Form2::ShowHelp() {
  if (window_.IsShown()) {
    window_.BringToFront();
  } else {
    window_.Show(false);
  }
}

void Form2::Command1_Click() {
  OpenWebPage(platform_, kBasinDownloadAddress);
}

void Form2::Image1_Click() {
  OpenWebPage(platform_, web_page_address_);
}

void Form2::Label6_Click() {
  OpenWebPage(platform_, web_page_address_);
}

void Form2::Image15_Click() {
  OpenWebPage(platform_, kUmbrellaPageAddress);
}

void Form2::Image2_Click() {
  OpenWebPage(platform_, kUmbrellaPageAddress);
}

void Form2::Label32_Click() {
  OpenWebPage(platform_, kUmbrellaPageAddress);
}

}  // namespace help
