// The web addresses the editor links to. They are set at build time in one
// place, the cache variables PLUMIO_*_ADDRESS of help/CMakeLists.txt (see
// the README); the defaults there are placeholders until the project
// publishes its pages.
#pragma once

namespace help {

// The editor's own page: news and new versions.
inline constexpr const char* kWebPageAddress = PLUMIO_WEB_PAGE_ADDRESS;
// The page of the Brezomar project the editor belongs to.
inline constexpr const char* kUmbrellaPageAddress = PLUMIO_UMBRELLA_PAGE_ADDRESS;
// The page of the companion tool for UDG libraries.
inline constexpr const char* kUdgToolPageAddress = PLUMIO_UDG_TOOL_PAGE_ADDRESS;
// The download of the BASin development environment.
inline constexpr const char* kBasinDownloadAddress = PLUMIO_BASIN_DOWNLOAD_ADDRESS;

}  // namespace help
