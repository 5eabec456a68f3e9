// Every writer goes through a temporary file renamed over its target, and
// all of them behave alike:
// - a target the user made read-only is refused, the old file staying with
//   its rights; the mode bits decide, not only the right to write, so the
//   refusal holds for a user who may write anything;
// - a target behind a symbolic link is written where the link leads, the
//   link staying a link;
// - a failure keeps the old content, leaves no temporary file, and the
//   message names its cause in the same words whatever the writer.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "display/enregistre_image.h"
#include "display/metafichier.h"
#include "model/ecrivains.h"
#include "model/fichiers_graphe.h"
#include "model/reglages.h"
#include "platform/bmp.h"
#include "platform/fichier_sortie.h"
#include "platform/ini.h"
#include "platform/texte.h"
#include "support/disque_a_part.h"
#include "support/dossier_temporaire.h"
#include "support/graphe_test.h"
#include "support/surface_test.h"

namespace {

namespace fs = std::filesystem;

const std::string kPerteReglages =
    "Les valeurs par défaut et les changements de cette session sont gardés en mémoire ; "
    "ils seront perdus à la fermeture du programme.";

struct TEcrivain {
  const char* nom;
  std::function<bool(TModele&, const std::string&)> ecrit;
  // The box shown when the write fails for `raison`; none for the writers
  // that only answer false and leave the words to their caller.
  std::function<std::string(const std::string& chemin, const std::string& raison)> message;
};

std::string Apres(const std::string& debut, const std::string& chemin, const std::string& raison) {
  return debut + chemin + "\r" + raison;
}

std::vector<TEcrivain> Ecrivains() {
  return {
      {"lines of a data file", [](TModele&, const std::string& c) { return EcritLignesFichier(c, {"nouveau"}); },
       nullptr},
      {"a file written line by line",
       [](TModele&, const std::string& c) {
         TFichierSortie f(c);
         f.Ligne("nouveau");
         return f.Termine();
       },
       nullptr},
      {"a bitmap",
       [](TModele&, const std::string& c) {
         std::string raison;
         return EcritBMP(c, 2, 2, [](int, uint8_t*) {}, raison);
       },
       nullptr},
      {"a settings key", [](TModele&, const std::string& c) { return EcritChaineProfil(c, "S", "cle", "v"); },
       nullptr},
      {"the node file", [](TModele& m, const std::string& c) { return SauveFichierNoeuds(m, c); },
       [](const std::string& c, const std::string& r) { return Apres("Impossible d'écrire le fichier : ", c, r); }},
      {"the arc file", [](TModele& m, const std::string& c) { return SauveFichierArcs(m, c); },
       [](const std::string& c, const std::string& r) { return Apres("Impossible d'écrire le fichier : ", c, r); }},
      {"a node result file",
       [](TModele& m, const std::string& c) { return EcritFichierNoeudVal(m, std::vector<double>(3, 1.5), c); },
       [](const std::string& c, const std::string& r) {
         return Apres("Impossible d'écrire le fichier de résultats : ", c, r);
       }},
      {"the picture as a bitmap",
       [](TModele& m, const std::string& c) {
         TSurfaceTest ima(40, 30);
         m.Affichage.Ima = &ima;
         const bool ecrit = EnregistreImageBMP(m, c);
         m.Affichage.Ima = nullptr;
         return ecrit;
       },
       [](const std::string&, const std::string& r) { return "Erreur dans l'impression de l'image\r" + r; }},
      {"a metafile",
       [](TModele& m, const std::string& c) {
         const TListeTraits vide;
         return EnregistreMetafichier(m, c, &vide, 40, 30);
       },
       [](const std::string& c, const std::string& r) {
         return Apres("Erreur dans l'impression de l'image\rImpossible d'écrire le fichier ", c, r);
       }},
      {"the settings",
       [](TModele& m, const std::string& c) {
         m.Reglages.FichierIni = c;
         EcritIni(m, "S", "cle", "v");
         return m.Reglages.ValeursNonEcrites.empty();
       },
       [](const std::string& c, const std::string& r) {
         return "Impossible d'enregistrer les paramètres dans le fichier : " + c + "\r" + r + "\r" + kPerteReglages;
       }},
  };
}

// The graph every writer is given: two nodes and an arc between them.
struct TGrapheEcrit : TGrapheTest {
  TGrapheEcrit() : TGrapheTest(2) { Arc(1, 2, 1); }
};

fs::perms Droits(const std::string& chemin) { return fs::status(chemin).permissions() & fs::perms::mask; }

std::vector<std::string> Contenu(const std::string& dossier) {
  std::vector<std::string> noms;
  for (const auto& e : fs::directory_iterator(dossier)) noms.push_back(e.path().filename().string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

std::string Lit(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST(EcritureParRenommage, UnFichierEnLectureSeuleNEstPasRemplace) {
  for (const TEcrivain& e : Ecrivains()) {
    TGrapheEcrit t;
    TDossierTemporaire dossier;
    const std::string chemin = dossier.Ecrit("cible", "ancien");
    fs::permissions(chemin, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(ErreurLectureSeule(chemin), kErreurLectureSeule);
    EXPECT_FALSE(e.ecrit(t.m, chemin)) << e.nom;
    EXPECT_EQ(dossier.Lit("cible"), "ancien") << e.nom;
    EXPECT_EQ(Droits(chemin), fs::perms(0444)) << e.nom;
    EXPECT_EQ(Contenu(dossier.Chemin()), std::vector<std::string>{"cible"}) << "no temporary file left: " << e.nom;
    if (!e.message) {
      EXPECT_TRUE(t.plateforme.messages.empty()) << e.nom;
      continue;
    }
    ASSERT_EQ(t.plateforme.messages.size(), 1u) << e.nom;
    EXPECT_EQ(t.plateforme.messages[0].texte, e.message(chemin, "Le fichier est en lecture seule.")) << e.nom;
  }
}

// A file that may be written is replaced and keeps its rights, a missing
// one is made.
TEST(EcritureParRenommage, UnFichierRemplaceGardeSesDroits) {
  for (const TEcrivain& e : Ecrivains()) {
    TGrapheEcrit t;
    TDossierTemporaire dossier;
    const std::string chemin = dossier.Ecrit("cible", "ancien");
    fs::permissions(chemin, fs::perms(0640));
    EXPECT_EQ(ErreurLectureSeule(chemin), 0);
    EXPECT_TRUE(e.ecrit(t.m, chemin)) << e.nom;
    EXPECT_NE(dossier.Lit("cible"), "ancien") << e.nom;
    EXPECT_EQ(Droits(chemin), fs::perms(0640)) << e.nom;
    EXPECT_TRUE(t.plateforme.messages.empty()) << e.nom;
    EXPECT_TRUE(e.ecrit(t.m, dossier / "nouvelle")) << e.nom;
  }
  EXPECT_EQ(ErreurLectureSeule("/absent/de/partout"), 0);
}

// A data file kept in a shared folder and reached through a link in the
// user's own folder, the link given as the link tools make them.
struct TLien {
  const char* nom;
  std::function<void(const TDossierTemporaire&)> fait;  // makes donnees/lien towards partage/cible
};

const std::vector<TLien> kLiens = {
    {"relative link", [](const TDossierTemporaire& d) { fs::create_symlink("../partage/cible", d / "donnees/lien"); }},
    {"absolute link", [](const TDossierTemporaire& d) { fs::create_symlink(d / "partage/cible", d / "donnees/lien"); }},
    {"link to a link",
     [](const TDossierTemporaire& d) {
       fs::create_symlink("cible", d / "partage/relais");
       fs::create_symlink(d / "partage/relais", d / "donnees/lien");
     }},
};

TEST(EcritureParRenommage, UnLienResteUnLienEtLeFichierLieEstEcrit) {
  for (const TLien& lien : kLiens) {
    for (const TEcrivain& e : Ecrivains()) {
      SCOPED_TRACE(std::string(lien.nom) + ", " + e.nom);
      TDossierTemporaire d;
      fs::create_directories(d / "donnees");
      fs::create_directories(d / "partage");
      d.Ecrit("partage/cible", "ancien");
      lien.fait(d);
      const std::vector<std::string> avant = Contenu(d / "partage");
      const fs::path lu = fs::read_symlink(d / "donnees/lien");

      // What the writer gives on a plain file: the linked file must end the same.
      d.Ecrit("temoin", "ancien");
      TGrapheEcrit temoin;
      ASSERT_TRUE(e.ecrit(temoin.m, d / "temoin"));
      const std::string attendu = Lit(d / "temoin");

      TGrapheEcrit t;
      EXPECT_TRUE(e.ecrit(t.m, d / "donnees/lien"));
      EXPECT_TRUE(fs::is_symlink(d / "donnees/lien"));
      EXPECT_EQ(fs::read_symlink(d / "donnees/lien"), lu);
      EXPECT_EQ(Lit(d / "partage/cible"), attendu);
      EXPECT_EQ(Contenu(d / "donnees"), std::vector<std::string>{"lien"});
      EXPECT_EQ(Contenu(d / "partage"), avant) << "no temporary file left";
      EXPECT_TRUE(t.plateforme.messages.empty());

      // The linked file made read-only: refused, the old content kept.
      d.Ecrit("partage/cible", "ancien");
      fs::permissions(d / "partage/cible", fs::perms(0444));
      TGrapheEcrit refus;
      EXPECT_FALSE(e.ecrit(refus.m, d / "donnees/lien"));
      EXPECT_TRUE(fs::is_symlink(d / "donnees/lien"));
      EXPECT_EQ(Lit(d / "partage/cible"), "ancien");
      EXPECT_EQ(Contenu(d / "donnees"), std::vector<std::string>{"lien"});
      EXPECT_EQ(Contenu(d / "partage"), avant);
      if (e.message) {
        ASSERT_EQ(refus.plateforme.messages.size(), 1u);
        EXPECT_EQ(refus.plateforme.messages[0].texte,
                  e.message(d / "donnees/lien", "Le fichier est en lecture seule."));
      }
    }
  }
}

// A link whose file does not exist yet makes it where the link leads; a
// chain of links that never ends is refused with its cause.
TEST(EcritureParRenommage, LienVersUnFichierAbsentEtBoucleDeLiens) {
  for (const TEcrivain& e : Ecrivains()) {
    SCOPED_TRACE(e.nom);
    TDossierTemporaire d;
    fs::create_symlink("nouveau", d / "lien");
    TGrapheEcrit t;
    EXPECT_TRUE(e.ecrit(t.m, d / "lien"));
    EXPECT_TRUE(fs::is_symlink(d / "lien"));
    EXPECT_FALSE(Lit(d / "nouveau").empty());

    fs::create_symlink("boucle2", d / "boucle1");
    fs::create_symlink("boucle1", d / "boucle2");
    TGrapheEcrit boucle;
    EXPECT_FALSE(e.ecrit(boucle.m, d / "boucle1"));
    EXPECT_TRUE(fs::is_symlink(d / "boucle1"));
    EXPECT_EQ(Contenu(d.Chemin()), (std::vector<std::string>{"boucle1", "boucle2", "lien", "nouveau"}));
    if (e.message) {
      ASSERT_EQ(boucle.plateforme.messages.size(), 1u);
      EXPECT_EQ(boucle.plateforme.messages[0].texte, e.message(d / "boucle1", "Trop de liens symboliques."));
    }
  }
}

// ---- Causes that need a disk of their own ----

enum class TDisque { LectureSeule, Plein };

struct TCauseDisque {
  const char* nom;
  TDisque disque;
  const char* raison;
};

const TCauseDisque kCausesDisque[] = {
    {"a disk mounted read-only", TDisque::LectureSeule, "Le disque est en lecture seule."},
    {"a full disk", TDisque::Plein, "Le disque est plein."},
};

// Each writer on the disk: what it answered, the old content, the files
// left and the box shown, one field per line.
std::string EcritSurLeDisque(const std::string& disque, TDisque genre) {
  std::string compte;
  for (const TEcrivain& e : Ecrivains()) {
    const std::string cible = disque + "/cible";
    std::ofstream(cible, std::ios::binary) << "ancien";
    if (genre == TDisque::LectureSeule) {
      if (::mount(nullptr, disque.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        return "remount: " + std::string(std::strerror(errno));
    } else {
      // Filled up to its last block.
      std::ofstream remplissage(disque + "/remplissage", std::ios::binary);
      const std::string bloc(4096, 'x');
      while (remplissage.write(bloc.data(), static_cast<std::streamsize>(bloc.size()))) remplissage.flush();
    }
    TGrapheEcrit t;
    const bool ecrit = e.ecrit(t.m, cible);
    compte += std::string(e.nom) + "\n" + (ecrit ? "écrit" : "refusé") + "\n" + Lit(cible) + "\n";
    for (const std::string& nom : Contenu(disque)) compte += nom + " ";
    compte += "\n" + (t.plateforme.messages.empty() ? std::string("-") : t.plateforme.messages.back().texte) + "\n";
    if (genre == TDisque::LectureSeule)
      ::mount(nullptr, disque.c_str(), nullptr, MS_REMOUNT, nullptr);
    fs::remove(disque + "/remplissage");
  }
  return compte;
}

TEST(EcritureParRenommage, LeMessageNommeLaCauseDuDisque) {
  for (const TCauseDisque& cause : kCausesDisque) {
    SCOPED_TRACE(cause.nom);
    TDossierTemporaire d;
    fs::create_directories(d / "disque");
    const std::string disque = d / "disque";
    const auto compte = SurUnDisqueAPart(disque, [&] { return EcritSurLeDisque(disque, cause.disque); });
    if (!compte) GTEST_SKIP() << "this system does not let a test mount a disk of its own";
    std::string attendu;
    for (const TEcrivain& e : Ecrivains()) {
      attendu += std::string(e.nom) + "\nrefusé\nancien\n";
      attendu += cause.disque == TDisque::Plein ? "cible remplissage \n" : "cible \n";
      attendu += (e.message ? e.message(disque + "/cible", cause.raison) : "-") + "\n";
    }
    EXPECT_EQ(*compte, attendu);
  }
}

// A read-only file on a read-only disk: the disk is the cause to look at.
TEST(EcritureParRenommage, LeDisqueLEmporteSurLeFichier) {
  TDossierTemporaire d;
  fs::create_directories(d / "disque");
  const std::string disque = d / "disque";
  const auto erreur = SurUnDisqueAPart(disque, [&] {
    const std::string cible = disque + "/cible";
    std::ofstream(cible) << "ancien";
    fs::permissions(cible, fs::perms(0444));
    ::mount(nullptr, disque.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
    return std::to_string(ErreurLectureSeule(cible));
  });
  if (!erreur) GTEST_SKIP() << "this system does not let a test mount a disk of its own";
  EXPECT_EQ(*erreur, std::to_string(EROFS));
}

}  // namespace
