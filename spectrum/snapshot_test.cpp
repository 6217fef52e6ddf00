// The .z80 snapshot of a machine that has just loaded a program: its fields
// where the form puts them, and read back, a machine that goes on to draw
// what the tape draws.
#include "spectrum/snapshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "converter/command.h"
#include "spectrum/spectrum.h"
#include "spectrum/test_roms.h"

namespace spectrum {
namespace {

// Runs on until the budget ends it.
class NoStop final : public Watcher {
 public:
  bool Before(std::uint16_t) override { return false; }
  std::span<const std::uint16_t> Addresses() const override { return std::span(&never_, 1); }

 private:
  const std::uint16_t never_ = 0;  // the reset address, which BASIC never calls again
};

class SnapshotOnEachRom : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    const auto path = testing::RomPath(GetParam());
    if (!path) GTEST_SKIP() << "no " << GetParam() << " ROM here";
    booted_ = testing::Booted(*path);
    ASSERT_NE(booted_, nullptr) << *path;
  }
  const Spectrum* booted_ = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Roms, SnapshotOnEachRom, ::testing::Values("original", "opense"));

constexpr char kDrawing[] =
    "10 BORDER 1: PAPER 6: INK 2: CLS\r\n20 PLOT 10,10: DRAW 200,150\r\n"
    "30 CIRCLE 128,88,40: PRINT AT 0,0;\"hola\"\r\n";

TEST_P(SnapshotOnEachRom, KeepsTheLoadedMachineWhereTheFormSays) {
  const std::string tape = converter::ConvertListing(kDrawing, "dibujo    ").tape;
  const std::optional<Machine> loaded = booted_->LoadTape(tape);
  ASSERT_TRUE(loaded);
  // The program is in memory and the loader has returned into the ROM.
  EXPECT_EQ(loaded->TapeBlocksLeft(), 0u);
  EXPECT_LT(loaded->Pc(), kRomBytes);
  const Registers r = loaded->CpuRegisters();
  const std::string file = Z80Snapshot(*loaded);

  ASSERT_EQ(file.size(), 30u + 2 + 54 + 3 * (3 + 16384));
  const auto byte = [&file](std::size_t at) { return static_cast<std::uint8_t>(file[at]); };
  const auto word = [&](std::size_t at) { return byte(at) | byte(at + 1) << 8; };
  EXPECT_EQ(byte(0), r.af >> 8);
  EXPECT_EQ(byte(1), r.af & 0xFF);
  EXPECT_EQ(word(2), r.bc);
  EXPECT_EQ(word(4), r.hl);
  EXPECT_EQ(word(6), 0) << "version 2 or later";
  EXPECT_EQ(word(8), r.sp);
  EXPECT_EQ(word(13), r.de);
  EXPECT_EQ(word(23), r.iy);
  EXPECT_EQ(word(25), r.ix);
  EXPECT_EQ(byte(27), 1) << "the loader returns with interrupts on";
  EXPECT_EQ(byte(29) & 3, 1) << "BASIC runs in interrupt mode 1";
  EXPECT_EQ(word(30), 54) << "version 3";
  EXPECT_EQ(word(32), r.pc);
  EXPECT_EQ(byte(34), 0) << "a 48K Spectrum";
  // The three 16 KB pages, stored as they are: 8 at 16384, 4 at 32768, 5
  // at 49152.
  const std::pair<int, std::uint16_t> pages[] = {{8, 0x4000}, {4, 0x8000}, {5, 0xC000}};
  std::size_t at = 86;
  for (const auto& [number, address] : pages) {
    EXPECT_EQ(word(at), 0xFFFF);
    EXPECT_EQ(byte(at + 2), number);
    EXPECT_TRUE(
        std::equal(file.begin() + static_cast<std::ptrdiff_t>(at + 3),
                   file.begin() + static_cast<std::ptrdiff_t>(at + 3 + 16384),
                   loaded->Memory().begin() + address,
                   [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }))
        << "page " << number;
    at += 3 + 16384;
  }
}

TEST_P(SnapshotOnEachRom, ReadBackRunsTheProgramAsTheTapeDoes) {
  const std::string tape = converter::ConvertListing(kDrawing, "dibujo    ").tape;
  const std::optional<Machine> loaded = booted_->LoadTape(tape);
  ASSERT_TRUE(loaded);
  std::optional<Machine> read = ReadZ80Snapshot(Z80Snapshot(*loaded), booted_->rom().bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->CpuRegisters(), loaded->CpuRegisters());
  EXPECT_EQ(read->Border(), loaded->Border());
  EXPECT_EQ(read->FrameTStates(), loaded->FrameTStates());
  EXPECT_TRUE(std::equal(read->Memory().begin(), read->Memory().end(), loaded->Memory().begin()));

  // Running on, it draws what the whole tape draws, border and report line
  // included.
  NoStop on;
  read->Run(on, {SecondsToTStates(5)});
  Spectrum spectrum = *booted_;
  const RunResult whole = spectrum.RunTape(tape, {SecondsToTStates(5)});
  ASSERT_EQ(whole.report.Text(), "0 OK, 30:2");
  EXPECT_TRUE(
      std::equal(whole.display.begin(), whole.display.end(), read->Memory().begin() + kRomBytes));
  EXPECT_EQ(read->Border(), 1);
}

TEST(ReadZ80Snapshot, RefusesWhatItDoesNotHold) {
  const auto path =
      testing::RomPath("opense") ? testing::RomPath("opense") : testing::RomPath("original");
  if (!path) GTEST_SKIP() << "no ROM here";
  const Spectrum* booted = testing::Booted(*path);
  ASSERT_NE(booted, nullptr);
  const std::string good = Z80Snapshot(booted->machine());
  ASSERT_TRUE(ReadZ80Snapshot(good, booted->rom().bytes));
  std::string version1 = good, other_machine = good, cut = good, unknown_page = good;
  version1[6] = 1;        // a PC in the base header: version 1
  other_machine[34] = 4;  // a 128K
  cut.pop_back();         // the last page short
  unknown_page[86 + 2] = 7;
  for (const std::string* file : {&version1, &other_machine, &cut, &unknown_page}) {
    EXPECT_FALSE(ReadZ80Snapshot(*file, booted->rom().bytes));
  }
}

}  // namespace
}  // namespace spectrum
