/*
 * Tests how ChoisitFichierIni picks the path of the settings file from a TEmplacementReglages: the
 * executable's path, whether it is installed, the configuration folder given, the home folder, and
 * a probe that says whether a folder may be written. The table test swaps that probe for a lambda
 * that records each folder it is asked about. The other two tests use the program's own check,
 * first against a disk remounted read-only and then against a folder of mode 0555. Each case runs
 * in its own TDossierTemporaire, so the folder the function creates can be checked and is then
 * discarded.
 */
#include "model/emplacement_reglages.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/disque_a_part.h"
#include "support/dossier_temporaire.h"

namespace fs = std::filesystem;

namespace {

TEST(ChoisitFichierIni, SelonLeDossierDeLExecutableEtLEnvironnement) {
  struct Cas {
    bool inscriptible, installe;
    const char* configXdg;  // relative to the scratch folder when it starts with '@'
    bool personnel;
    const char* attendu;  // relative to the scratch folder
    const char* raison;
  };
  // Each row reads: writable, installed, configuration folder, has a home, expected path, reason.
  // In the fourth row "relatif/conf" has no '@', so it is passed as it stands, and because it is
  // relative the choice falls back to ~/.config.
  const Cas cas[] = {
      {true, false, "@xdg", true, "prog/vyrzek.ini", "a build folder or an unpacked copy keeps its file beside it"},
      {false, false, "@xdg", true, "xdg/vyrzek/vyrzek.ini", "a folder of the system: the configuration folder given"},
      {false, false, "", true, "maison/.config/vyrzek/vyrzek.ini", "no configuration folder given: ~/.config"},
      {false, false, "relatif/conf", true, "maison/.config/vyrzek/vyrzek.ini", "a relative one is invalid"},
      {true, true, "", true, "maison/.config/vyrzek/vyrzek.ini", "installed: never beside, even when root may write"},
      {false, false, "", false, "prog/vyrzek.ini", "no home at all: beside it, where the writes fail and say so"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.raison);
    TDossierTemporaire tmp;
    fs::create_directories(tmp / "prog");
    TEmplacementReglages e;
    e.Executable = tmp / "prog/vyrzek";
    e.Installe = c.installe;
    // A leading '@' is dropped and the rest is placed under the scratch folder, so "@xdg" becomes
    // tmp/xdg; any other text, including "" for none given, is passed unchanged.
    e.ConfigXdg = c.configXdg[0] == '@' ? tmp / (c.configXdg + 1) : c.configXdg;
    // An empty home is what drives the last row back to the executable's folder.
    e.DossierPersonnel = c.personnel ? tmp / "maison" : "";
    std::string vus;
    // Each probed folder is appended with a ';' so the test can see which folders were asked about
    // and how many times.
    e.DossierInscriptible = [&](const std::string& d) {
      vus += d + ";";
      return c.inscriptible;
    };
    const std::string fichier = ChoisitFichierIni(e);
    EXPECT_EQ(fichier, tmp / c.attendu);
    // For an installed program the folder beside the executable need not be probed, so the record
    // is checked only for the other rows.
    if (!c.installe) {
      // The record must be exactly "tmp/prog;": one probe, on the executable's folder, even when
      // the answer is no.
      EXPECT_EQ(vus, tmp / "prog;") << "the executable's folder is the one asked about";
    }
    EXPECT_TRUE(fs::is_directory(fs::path(fichier).parent_path())) << "the folder is made when missing";
    EXPECT_FALSE(fs::exists(fichier)) << "the file itself comes with the first write";
  }
}

// The check the program makes itself must hold for root too, who ignores
// the mode bits: a folder on a disk mounted read-only is refused, and the
// settings go to the configuration folder.
TEST(ChoisitFichierIni, DossierSurUnDisqueEnLectureSeule) {
  TDossierTemporaire tmp;
  const std::string disque = tmp / "disque";
  fs::create_directories(disque);
  // The lambda packs the probe's answer before the remount, its answer after, and the chosen path
  // into one string, so one comparison checks all three; "remount" comes back when the remount
  // fails and then fails that comparison.
  const auto reponse = SurUnDisqueAPart(disque, [&] {
    const std::string avant = DossierInscriptibleParLeProcessus(disque) ? "oui" : "non";
    // MS_REMOUNT with MS_RDONLY turns the disk that is already mounted read-only in place, which
    // stops root from writing there as well.
    if (::mount(nullptr, disque.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) return std::string("remount");
    TEmplacementReglages e;
    e.Executable = disque + "/vyrzek";
    e.DossierPersonnel = tmp / "maison";
    return avant + " " + (DossierInscriptibleParLeProcessus(disque) ? "oui" : "non") + " " + ChoisitFichierIni(e);
  });
  // An empty result means the private mount could not be made, so the test is skipped rather than
  // failed.
  if (!reponse) GTEST_SKIP() << "this system does not let a test mount a disk of its own";
  EXPECT_EQ(*reponse, "oui non " + (tmp / "maison/.config/vyrzek/vyrzek.ini"));
}

TEST(ChoisitFichierIni, DossierSansDroitDEcriture) {
  // Mode bits do not stop root, so the 0555 folder would be accepted and this case would not test
  // the refusal.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes whatever the mode bits; the read-only disk test covers root";
  TDossierTemporaire tmp;
  fs::create_directories(tmp / "prog");
  ::chmod((tmp / "prog").c_str(), 0555);
  TEmplacementReglages e;
  e.Executable = tmp / "prog/vyrzek";
  e.DossierPersonnel = tmp / "maison";
  // The probe refuses the 0555 folder, so the path falls back to .config under the home folder.
  EXPECT_EQ(ChoisitFichierIni(e), tmp / "maison/.config/vyrzek/vyrzek.ini");
  ::chmod((tmp / "prog").c_str(), 0755);
}

}  // namespace
