// What the drive lists hold, read from a mount table.
#include "ui/file_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {
namespace {

// The proc and tmpfs rows fall out by their device, /run/media/x by its mount point, the second
// /home as a duplicate. "broken line" does split into two fields, but its device lacks the /dev/
// prefix. /etc/hosts stays, since only DriveNames asks the file system.
TEST(Drives, TheFallbackTheRootThenTheMountedVolumes) {
  const std::string table =
      "proc /proc proc rw 0 0\n"
      "/dev/vda / ext4 rw 0 0\n"
      "tmpfs /dev/shm tmpfs rw 0 0\n"
      "tmpfs /tmp tmpfs rw 0 0\n"
      "/dev/sdb1 /media/ana/USB\\040stick vfat rw 0 0\n"
      "/dev/vda /etc/hosts ext4 rw 0 0\n"
      "/dev/sdc1 /run/media/x ext4 rw 0 0\n"
      "/dev/sdd2 /home ext4 rw 0 0\n"
      "/dev/sdd2 /home ext4 rw 0 0\n"
      "broken line\n";
  const std::vector<std::string> drives = DriveNamesFrom(table);
  EXPECT_EQ(drives,
            (std::vector<std::string>{"C:", "/", "/media/ana/USB stick", "/etc/hosts", "/home"}));
  EXPECT_EQ(DriveNamesFrom(""), (std::vector<std::string>{"C:", "/"}));

  EXPECT_EQ(DriveOf("/home/ana/dibujos", drives), "/home");
  EXPECT_EQ(DriveOf("/homework", drives), "/");
  EXPECT_EQ(DriveOf("/media/ana/USB stick", drives), "/media/ana/USB stick");
  // "C:" equals an entry of the list but is skipped as a volume.
  EXPECT_EQ(DriveOf("C:", drives), "");

  EXPECT_EQ(FolderOfDrive("C:", drives), CurrentFolder());
  EXPECT_EQ(FolderOfDrive("Z:", drives), "");
  // This holds while the test runs from a folder outside that volume.
  EXPECT_EQ(FolderOfDrive("/media/ana/USB stick", drives), "/media/ana/USB stick");
}

}  // namespace
}  // namespace ui
