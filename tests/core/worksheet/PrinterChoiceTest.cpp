// The printer the user asks for, found where the print server's library looks for it.
#include <gtest/gtest.h>

#include "core/worksheet/PrinterChoice.h"

using namespace quillbee;

TEST(PrinterChoiceTest, TheDefaultLineOfAnLpoptionsFileNamesThePrinter) {
  const struct {
    const char* text;
    const char* printer;
  } cases[] = {
      {"Default Classroom3\n", "Classroom3"},
      {"default Classroom3", "Classroom3"},  // the key in any case, and no line break at the end
      {"  DEFAULT\tClassroom3/duplex sides=two-sided-long-edge\r\n", "Classroom3"},
      {"Dest Office sides=one-sided\nDefault Library\nDefault Hall\n", "Library"},  // the first
      {"# Default Commented\nDefault Real # the one in use\n", "Real"},
      {"Default Room\\#2\n", "Room#2"},
      {"Default\nDefault Second\n", "Second"},  // a Default without a name names none
      {"Dest Office sides=one-sided\n", ""},
      {"DefaultPrinter Office\n", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lpoptionsDefault(c.text), QString::fromUtf8(c.printer)) << c.text;
  }
}

TEST(PrinterChoiceTest, TheEnvironmentComesFirstThenTheUsersLpoptionsThenTheSystems) {
  const QByteArray user("Default Mine\n"), system("Default Lab\n"), none("Dest Other\n");
  const struct {
    const char* name;
    PrinterChoiceSources sources;
    const char* printer;
  } cases[] = {
      {"LPDEST", {QStringLiteral("Classroom2"), QStringLiteral("Other"), user, system}, "Classroom2"},
      {"LPDEST with an instance", {QStringLiteral("Classroom2/duplex"), std::nullopt, user, system}, "Classroom2"},
      {"PRINTER", {std::nullopt, QStringLiteral("Classroom2"), user, system}, "Classroom2"},
      {"an empty LPDEST", {QString(), QStringLiteral("Classroom2"), user, system}, "Classroom2"},
      // "lp" was the old print systems' name for the default: the files decide.
      {"PRINTER=lp", {std::nullopt, QStringLiteral("lp"), user, system}, "Mine"},
      {"LPDEST=lp", {QStringLiteral("lp"), std::nullopt, user, system}, "lp"},
      {"the user's lpoptions", {std::nullopt, std::nullopt, user, system}, "Mine"},
      {"a user's lpoptions without a Default", {std::nullopt, std::nullopt, none, system}, "Lab"},
      {"the system's lpoptions", {std::nullopt, std::nullopt, std::nullopt, system}, "Lab"},
      {"nothing: the server's own default", {std::nullopt, std::nullopt, std::nullopt, none}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(askedForPrinterIn(c.sources), QString::fromUtf8(c.printer)) << c.name;
  }
}
