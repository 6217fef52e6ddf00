// Deployment settings: the web addresses the editor links to. The values
// are placeholders until the project publishes its pages.
#pragma once

namespace core::settings {

// The editor's own page: news and new versions.
inline constexpr const char* kWebPageAddress = "https://plumio.brezomar.example/";
// The page of the Brezomar project the editor belongs to.
inline constexpr const char* kUmbrellaPageAddress = "https://brezomar.example/";
// The page of the companion tool for UDG libraries.
inline constexpr const char* kUdgToolPageAddress = "https://tarvex.brezomar.example/";
// The download of the BASin development environment.
inline constexpr const char* kBasinDownloadAddress = "https://brezomar.example/descargas/basin/";

}  // namespace core::settings
