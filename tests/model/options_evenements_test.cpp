/*
 * Drives the option dialog's handlers against a settings file in a temporary folder and reads that
 * file back as raw text, leading blanks included, to tell which handler wrote. A limit box's
 * handler writes its key only for a valid whole number and then reloads, so ChargeParametres can
 * re-enter itself through the boxes it fills. A load whose boxes already hold the file's values
 * rewrites nothing. The limit boxes, name-display boxes, check boxes, default button, editor
 * chooser and connection minimums are covered; a refused minimum restores the box's last text and
 * shows one message.
 */
#include "model/options_evenements.h"

#include <gtest/gtest.h>

#include "model/reglages.h"
#include "platform/ini.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"

namespace {

// Each test gets its own folder and model, with the model's ini path pointing into that folder.
// Member order matters: fichier is built from dossier, and m refers into t.
struct TOptionsTest {
  TDossierTemporaire dossier;
  TModeleTest t;
  TModele& m = t.m;
  std::string fichier = dossier / "vyrzek.ini";
  TOptionsTest() { m.Reglages.FichierIni = fichier; }
  // The value as it stands in the file, blanks included.
  std::string Brut(const std::string& section, const std::string& cle) const {
    const std::string texte = dossier.Lit("vyrzek.ini");
    const std::string entete = "[" + section + "]\n";
    auto debut = texte.find(entete);
    if (debut == std::string::npos) return "<absente>";
    // Searching from the newline that ends the header lets the section's first key match the
    // newline-key-equals pattern.
    auto p = texte.find("\n" + cle + "=", debut + entete.size() - 1);
    // The next section starts at the next newline followed by '[', and a key found past it belongs
    // to another section. In the last section this is npos, which no position exceeds.
    const auto finSection = texte.find("\n[", debut + 1);
    if (p == std::string::npos || p > finSection) return "<absente>";
    // Steps over the newline, the key and the '=': for NbLettres, 9 + 2 = 11 characters from the
    // newline to the value.
    p += cle.size() + 2;
    // A last line without a newline gives npos, and substr then takes the rest of the text.
    return texte.substr(p, texte.find('\n', p) - p);
  }
};

// Everything ChargeParametres fills, to compare two runs.
struct TInstantane {
  int32_t noeuds, arcs, arcsVal;
  int16_t pInd;
  double seuilSup, lettres;
  int32_t seuilInf;
  TOptions o;
  std::string valuation;
  float vitesseTgv;
  TCouleur couleurBus;
  // Only the listed TOptions members take part, so other members of the options may differ without
  // failing the comparison.
  bool operator==(const TInstantane& b) const {
    return noeuds == b.noeuds && arcs == b.arcs && arcsVal == b.arcsVal && pInd == b.pInd &&
           seuilSup == b.seuilSup && lettres == b.lettres && seuilInf == b.seuilInf &&
           o.NbNoeudsMax == b.o.NbNoeudsMax && o.NbArcsMax == b.o.NbArcsMax &&
           o.NbArcsValMax == b.o.NbArcsValMax && o.NbPIndMax == b.o.NbPIndMax &&
           o.SeuilSupAffNoms == b.o.SeuilSupAffNoms && o.SeuilInfAffNoms == b.o.SeuilInfAffNoms &&
           o.texteNbLettres == b.o.texteNbLettres && o.EditeurTexteExterne == b.o.EditeurTexteExterne &&
           o.chkHorairesIdTrains == b.o.chkHorairesIdTrains &&
           o.chkRedessModesPrésents == b.o.chkRedessModesPrésents &&
           o.chkRedessAfficheNoeuds == b.o.chkRedessAfficheNoeuds && o.Flèches == b.o.Flèches &&
           valuation == b.valuation && vitesseTgv == b.vitesseTgv && couleurBus == b.couleurBus;
  }
};

TInstantane Prend(TModele& m) {
  // Aggregate initialisation: these values must follow the member order of TInstantane.
  return {m.NbNoeudsMax, m.NbArcsMax, m.NbArcsValMax, m.NbPIndMax, m.Affichage.SeuilAffichageSupPopu, m.Affichage.NbLettres,
          m.Affichage.SeuilAffichageInfPopu, m.Options, m.Valuation, m.TableModes[kModeTGV220].Vitesse,
          m.TableModes[kModeBus8].Couleur};
}

// Non-default limits, letter count and TGV 220 speed, with the modes-present box set, so a load of
// this file visibly differs from the defaults.
const char* kFichierPerso =
    "[Général]\nNbNoeudsMax=2000\nNbArcsMax=9000\nNbArcsValMax=700\nNbPIndMax=12\n"
    "[Affichage]\nNbLettres=8\nRedessModesPrésents=1\n"
    "[Modes de transport]\nTGV 220.Vitesse=320\n";

TEST(ChargeParametresReentrant, MemesValeursQuUnSeulPassage) {
  // Boxes that already show the file's values: one run, no nesting.
  TOptionsTest seul;
  seul.dossier.Ecrit("vyrzek.ini", kFichierPerso);
  // Each limit box already holds the file's value, so filling it changes nothing and no handler
  // fires.
  seul.m.Options.NbNoeudsMax = "2000";
  seul.m.Options.NbArcsMax = "9000";
  seul.m.Options.NbArcsValMax = "700";
  seul.m.Options.NbPIndMax = "12";
  ChargeParametres(seul.m);
  // A handler writes its number after a blank, as the cases below show; the bare 2000 is the text
  // put in by Ecrit.
  EXPECT_EQ(seul.Brut("Général", "NbNoeudsMax"), "2000") << "no box changed, nothing rewritten";

  // Boxes with the dialog's placeholder texts: each limit box changes, and
  // its handler reloads from within the run, four levels deep.
  TOptionsTest emboite;
  emboite.dossier.Ecrit("vyrzek.ini", kFichierPerso);
  // Text1 differs from every loaded value, so filling each box fires its handler, which writes and
  // reloads before the outer load goes on.
  for (auto* b : {&emboite.m.Options.NbNoeudsMax, &emboite.m.Options.NbArcsMax, &emboite.m.Options.NbArcsValMax,
                  &emboite.m.Options.NbPIndMax})
    *b = "Text1";
  ChargeParametres(emboite.m);
  // The leading blank is the handler's form, so each of the four keys was rewritten during the
  // nested loads.
  for (const char* cle : {"NbNoeudsMax", "NbArcsMax", "NbArcsValMax", "NbPIndMax"})
    EXPECT_EQ(emboite.Brut("Général", cle).substr(0, 1), " ") << cle << " rewritten by its box";

  // The nested loads end in the same state as the single load.
  EXPECT_TRUE(Prend(seul.m) == Prend(emboite.m));
  EXPECT_EQ(emboite.m.NbNoeudsMax, 2000);
  EXPECT_EQ(emboite.m.NbPIndMax, 12);
  EXPECT_EQ(emboite.m.Options.NbArcsValMax, "700");
  EXPECT_EQ(emboite.m.TableModes[kModeTGV220].Vitesse, 320.0f);
  // The file sets RedessModesPrésents=1, which greys the families, as in the check-box test below.
  EXPECT_FALSE(emboite.m.Options.FamillesRedessActives);

  // A further load changes nothing.
  const TInstantane avant = Prend(emboite.m);
  const std::string texte = emboite.dossier.Lit("vyrzek.ini");
  ChargeParametres(emboite.m);
  EXPECT_TRUE(Prend(emboite.m) == avant);
  // The bytes are the same: the boxes now match the file, so no handler wrote during this reload.
  EXPECT_EQ(emboite.dossier.Lit("vyrzek.ini"), texte);
}

TEST(LimitesDesOptions, SeulUnNombreEntierValideEstEcrit) {
  // Each case names the box as a member pointer, together with its handler, its key, the typed
  // text and the raw value expected in the file.
  struct Cas {
    std::string TOptions::*boite;
    void (*gestionnaire)(TModele&);
    const char* cle;
    const char* texte;
    const char* ecrit;  // nullptr: nothing written, nothing reloaded
  };
  // Accepted: a whole number above zero that fits the limit, with surrounding blanks dropped.
  // Refused: empty, letters, zero, a negative, a fraction, one past the 32-bit maximum for
  // NbArcsMax and above the 16-bit maximum for NbPIndMax.
  const Cas cas[] = {
      {&TOptions::NbNoeudsMax, NbNoeudsMax_Change, "NbNoeudsMax", "20000", " 20000"},
      {&TOptions::NbNoeudsMax, NbNoeudsMax_Change, "NbNoeudsMax", " 300 ", " 300"},
      {&TOptions::NbNoeudsMax, NbNoeudsMax_Change, "NbNoeudsMax", "", nullptr},
      {&TOptions::NbNoeudsMax, NbNoeudsMax_Change, "NbNoeudsMax", "12a", nullptr},
      {&TOptions::NbNoeudsMax, NbNoeudsMax_Change, "NbNoeudsMax", "0", nullptr},
      {&TOptions::NbNoeudsMax, NbNoeudsMax_Change, "NbNoeudsMax", "-5", nullptr},
      {&TOptions::NbNoeudsMax, NbNoeudsMax_Change, "NbNoeudsMax", "1.5", nullptr},
      {&TOptions::NbArcsMax, NbArcsMax_Change, "NbArcsMax", "2147483647", " 2147483647"},
      {&TOptions::NbArcsMax, NbArcsMax_Change, "NbArcsMax", "2147483648", nullptr},
      {&TOptions::NbArcsValMax, NbArcsValMax_Change, "NbArcsValMax", "5", " 5"},
      {&TOptions::NbPIndMax, NbPIndMax_Change, "NbPIndMax", "32767", " 32767"},
      {&TOptions::NbPIndMax, NbPIndMax_Change, "NbPIndMax", "40000", nullptr},
  };
  for (const auto& c : cas) {
    TOptionsTest r;
    // The first load creates the file, so each key has a value to compare with afterwards.
    ChargeParametres(r.m);
    const std::string avant = r.Brut("Général", c.cle);
    // The box gets the text as typing would, and the handler is then called by hand.
    r.m.Options.*c.boite = c.texte;
    c.gestionnaire(r.m);
    if (c.ecrit) {
      EXPECT_EQ(r.Brut("Général", c.cle), c.ecrit) << c.texte;
      // The reload put the limit in force and the plain number in the box.
      EXPECT_EQ(r.m.Options.*c.boite, std::string(c.ecrit).substr(1)) << c.texte;
    } else {
      EXPECT_EQ(r.Brut("Général", c.cle), avant) << c.texte;
      EXPECT_EQ(r.m.Options.*c.boite, c.texte) << "the box keeps what is being typed";
    }
  }
  TOptionsTest r;
  ChargeParametres(r.m);
  // A valid text puts the limit in force at once through the handler's reload.
  r.m.Options.NbPIndMax = "40";
  NbPIndMax_Change(r.m);
  EXPECT_EQ(r.m.NbPIndMax, 40);
}

TEST(LimitesDesOptions, ValeursParDefaut) {
  TOptionsTest r;
  r.dossier.Ecrit("vyrzek.ini", kFichierPerso);
  ChargeParametres(r.m);
  ASSERT_EQ(r.m.NbNoeudsMax, 2000);
  // The default button puts the four limits back in memory, in their boxes and in the file,
  // undoing the file's 2000.
  ValeursParDéfaut_Click(r.m);
  EXPECT_EQ(r.m.NbNoeudsMax, 15000);
  EXPECT_EQ(r.m.NbArcsMax, 100000);
  EXPECT_EQ(r.m.NbArcsValMax, 100000);
  EXPECT_EQ(r.m.NbPIndMax, 150);
  EXPECT_EQ(r.m.Options.NbNoeudsMax, "15000");
  EXPECT_EQ(r.m.Options.NbPIndMax, "150");
  EXPECT_EQ(LitChaineProfil(r.fichier, "Général", "NbArcsValMax"), "100000");
}

TEST(AffichageDesNoms, LeTexteTapeVaTelQuelALaCle) {
  TOptionsTest r;
  ChargeParametres(r.m);
  // Even a text ending in a letter is written exactly as typed, with no leading blank.
  for (const char* frappe : {"1", "12", "12000", "12000a"}) {
    AffecteTexte(r.m, r.m.Options.SeuilSupAffNoms, frappe, SeuilSupAffNoms_Change);
    EXPECT_EQ(r.Brut("Affichage", "SeuilAffichageSupPopu"), frappe);
  }
  AffecteTexte(r.m, r.m.Options.SeuilInfAffNoms, "500", SeuilInfAffNoms_Change);
  AffecteTexte(r.m, r.m.Options.texteNbLettres, "6", texteNbLettres_Change);
  EXPECT_EQ(r.Brut("Affichage", "SeuilAffichageInfPopu"), "500");
  EXPECT_EQ(r.Brut("Affichage", "NbLettres"), "6");
  // The drawing takes them at the next load.
  EXPECT_EQ(r.m.Affichage.SeuilAffichageSupPopu, 12000000);
  ChargeParametres(r.m);
  // The reload reads 12000a as its leading number, 12000.
  EXPECT_EQ(r.m.Affichage.SeuilAffichageSupPopu, 12000);
  EXPECT_EQ(r.m.Affichage.SeuilAffichageInfPopu, 500);
  EXPECT_EQ(r.m.Affichage.NbLettres, 6);
}

TEST(CasesDesOptions, UnClicEcritLaValeurSousFormeDeNombre) {
  struct Cas {
    // Member pointer to the int behind the check box.
    int TOptions::*cas;
    void (*clic)(TModele&);
    const char* section;
    const char* cle;
  };
  const Cas cas[] = {
      {&TOptions::chkHorairesIdTrains, chkHorairesIdTrains_Click, "Horaires", "IdTrains"},
      {&TOptions::chkRedessAfficheNoeuds, chkRedessAfficheNoeuds_Click, "Affichage", "RedessAfficheNoeuds"},
      {&TOptions::chkRedessAfficheNomsNoeuds, chkRedessAfficheNomsNoeuds_Click, "Affichage",
       "RedessAfficheNomsNoeuds"},
      {&TOptions::chkRedessEffaceImage, chkRedessEffaceImage_Click, "Affichage", "RedessEffaceImage"},
      {&TOptions::chkRedessModesPrésents, chkRedessModesPrésents_Click, "Affichage", "RedessModesPrésents"},
      {&TOptions::Flèches, Flèches_MouseUp, "Affichage", "Flèches"},
  };
  for (const auto& c : cas) {
    TOptionsTest r;
    ChargeParametres(r.m);
    // Each click writes, even when the value equals the one loaded, as a blank followed by the
    // digit.
    for (int v : {0, 1}) {
      r.m.Options.*c.cas = v;
      c.clic(r.m);
      EXPECT_EQ(r.Brut(c.section, c.cle), v ? " 1" : " 0") << c.cle;
    }
  }
}

TEST(CasesDesOptions, ModesPresentsGriseLesSixFamillesSansToucherLeursValeurs) {
  TOptionsTest r;
  ChargeParametres(r.m);
  TOptions& o = r.m.Options;
  // Set beforehand, to show that greying leaves the family values as they are.
  o.chkRedessTGVSeulement = 1;
  // AffecteCase is given the click handler; with modes-present ticked, FamillesRedessActives goes
  // false.
  AffecteCase(r.m, o.chkRedessModesPrésents, 1, chkRedessModesPrésents_Click);
  EXPECT_FALSE(o.FamillesRedessActives);
  EXPECT_EQ(o.chkRedessTGVSeulement, 1);
  EXPECT_EQ(o.chkRedessTousModesRoute, 1);
  AffecteCase(r.m, o.chkRedessModesPrésents, 0, chkRedessModesPrésents_Click);
  EXPECT_TRUE(o.FamillesRedessActives);
  // Unticking makes the families active again and writes the key in the handler's form.
  EXPECT_EQ(r.Brut("Affichage", "RedessModesPrésents"), " 0");
}

TEST(CasesDesOptions, RechargerSansChangementNeDeclenchePasDeClic) {
  TOptionsTest r;
  // The file already holds the values that the boxes show.
  r.dossier.Ecrit("vyrzek.ini", "[Affichage]\nRedessModesPrésents=1\nRedessAfficheNoeuds=0\n");
  r.m.Options.chkRedessModesPrésents = 1;
  r.m.Options.chkRedessAfficheNoeuds = 0;
  r.m.Options.FamillesRedessActives = true;  // a click would grey them
  ChargeParametres(r.m);
  EXPECT_TRUE(r.m.Options.FamillesRedessActives);
  EXPECT_EQ(r.Brut("Affichage", "RedessModesPrésents"), "1") << "not rewritten";
  EXPECT_EQ(r.Brut("Affichage", "RedessAfficheNoeuds"), "0");
  // The value differs from the box: the click runs and writes its form.
  r.m.Options.chkRedessModesPrésents = 0;
  ChargeParametres(r.m);
  EXPECT_FALSE(r.m.Options.FamillesRedessActives);
  EXPECT_EQ(r.Brut("Affichage", "RedessModesPrésents"), " 1");
}

TEST(EditeurDesOptions, ParcourirEnregistreLeProgrammeChoisi) {
  TOptionsTest r;
  ChargeParametres(r.m);
  r.m.Options.EditeurTexteExterne = "/usr/bin/vi";
  r.t.plateforme.reponsesFichier.push_back("/usr/bin/gedit");
  // The chooser opens on the folder and file name of the current editor path, and the queued
  // answer becomes the box text and the EditeurTexteExterne key.
  Command1_Click(r.m);
  ASSERT_EQ(r.t.plateforme.choixFichiers.size(), 1u);
  const TChoixFichier& choix = r.t.plateforme.choixFichiers[0];
  EXPECT_EQ(choix.titre, "Editeur de texte...");
  EXPECT_EQ(choix.dossier, "/usr/bin");
  EXPECT_EQ(choix.nomParDefaut, "vi");
  EXPECT_EQ(r.m.Options.EditeurTexteExterne, "/usr/bin/gedit");
  EXPECT_EQ(r.Brut("Général", "EditeurTexteExterne"), "/usr/bin/gedit");
  // Cancelled: nothing changes.
  Command1_Click(r.m);
  EXPECT_EQ(r.m.Options.EditeurTexteExterne, "/usr/bin/gedit");
}

// A minimum the searches cannot take is refused with the box's name, and
// the box gets its last text back; zero, a fraction or a text without
// digits pass as they stand.
TEST(MinimumsDeConnexion, RefusNegatifOuInfini) {
  // Each typed text, whether it passes, and the reason shown when an expectation fails.
  struct {
    const char* texte;
    bool accepte;
    const char* raison;
  } cas[] = {
      {"-5", false, "boards a train before arriving"},
      {"-0.5", false, "a half minute is still before"},
      {"1e999", false, "beyond any number"},
      {"-1e999", false, "below any number"},
      {"0", true, "zero stays allowed"},
      {"-0", true, "zero, whatever its sign"},
      {"2.5", true, "halves"},
      {"1e6", true, "large but a number"},
      {"", true, "an empty box reads 0"},
      {"abc", true, "no digits read 0"},
      {" 7 ", true, "blanks around"},
  };
  for (const auto& c : cas) {
    // Every minimum box is tried with a fresh model, since a refusal changes the box and adds a
    // message.
    for (const TBoiteMinimum& boite : kBoitesMinimums) {
      TModeleTest t;
      t.m.Options.*boite.Texte = c.texte;
      EXPECT_EQ(EstMinimumConnexionValide(c.texte), c.accepte) << c.raison;
      // The text check alone and the box-level check agree; the box-level check gets "4" as the
      // last text to restore on refusal.
      EXPECT_EQ(VerifieMinimumConnexion(t.m, boite, "4"), c.accepte) << c.raison;
      if (c.accepte) {
        EXPECT_EQ(t.m.Options.*boite.Texte, c.texte) << c.raison;
        EXPECT_TRUE(t.plateforme.messages.empty()) << c.raison;
        continue;
      }
      EXPECT_EQ(t.m.Options.*boite.Texte, "4") << c.raison;
      ASSERT_EQ(t.plateforme.messages.size(), 1u) << c.raison;
      // The message names the box by its short name and quotes the refused text.
      EXPECT_EQ(t.plateforme.messages[0].texte, "La durée minimum \"" + std::string(boite.Court) +
                                                    "\" doit être un nombre de minutes positif ou nul : \"" +
                                                    c.texte + "\" ne convient pas.")
          << c.raison;
      EXPECT_EQ(t.plateforme.messages[0].titre, "Options") << c.raison;
    }
  }
}

}  // namespace
