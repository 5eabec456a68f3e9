/*
 * Tests ChargeParametres and its companions on a settings file in a temporary folder, parsing the
 * file back into section, key and raw value so that order and leading blanks can be compared. A
 * first load creates every key with its default, in a fixed section order. Later loads read
 * numbers by their leading part, replace empty, infinite or out-of-range values with the default
 * and write it back, and reapply the file over changes made in memory. Mode defaults exist twice:
 * as the values RetablitModesParDefaut writes and as those used when a key is missing. When the
 * file cannot be written, the defaults live in memory and one warning is shown.
 */
#include "model/reglages.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "model/options_evenements.h"
#include "platform/ini.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"

namespace {

// One key as parsed from the file; equality covers section, key and raw value, so a leading blank
// counts.
struct TCle {
  std::string section, cle, valeur;  // valeur as it stands after "="
  bool operator==(const TCle& o) const {
    return std::tie(section, cle, valeur) == std::tie(o.section, o.cle, o.valeur);
  }
};

// Lets gtest print a key in failure messages.
std::ostream& operator<<(std::ostream& os, const TCle& c) {
  return os << "[" << c.section << "] " << c.cle << "=" << c.valeur;
}

// Every key of the file, in file order.
std::vector<TCle> ClesDuFichier(const std::string& texte) {
  std::vector<TCle> cles;
  std::string section;
  std::size_t debut = 0;
  while (debut < texte.size()) {
    std::size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    const std::string l = texte.substr(debut, fin - debut);
    // Moves past the newline; after a last line without one, debut exceeds the size and the loop
    // ends.
    debut = fin + 1;
    // Blank lines carry no key.
    if (l.empty()) continue;
    if (l[0] == '[') {
      // The section name is the text between '[' and the first ']'.
      section = l.substr(1, l.find(']') - 1);
      continue;
    }
    // Splits at the first '=', so a value may itself contain '='; nothing is trimmed on either
    // side.
    const auto egal = l.find('=');
    cles.push_back({section, l.substr(0, egal), l.substr(egal + 1)});
  }
  return cles;
}

// Sections in the order their keys appear, one entry per run of keys. A section split in two would
// show twice, and one without keys not at all.
std::vector<std::string> Sections(const std::string& texte) {
  std::vector<std::string> s;
  for (const auto& c : ClesDuFichier(texte))
    if (s.empty() || s.back() != c.section) s.push_back(c.section);
  return s;
}

// The mode keys with their read defaults, in file order.
struct TModeAttendu {
  const char* nom;
  const char* epaisseur;
  const char* couleur;
  const char* vitesse;
  const char* lettre;
};
// 23 modes with three keys each, plus 13 letter keys, make the 82 mode keys of a new file. Some
// colours carry a leading blank, which the comparison requires.
const TModeAttendu kModes[] = {
    {"Avion", "1", " 8388608", "600", "A"},
    {"TGV 220", "3", " 128", "220", "T"},
    {"TGV 120", "2", " 128", "120", "T"},
    {"Corail 110", "1", " 8388736", "110", "T"},
    {"Autorail 75", "1", "16744703", "75", "T"},
    {"Route 70 VI", "1", "32768", "70", nullptr},
    {"Route 60 VI", "1", "16776960", "60", nullptr},
    {"Route 50 VI", "1", "6250335", "50", nullptr},
    {"Boulevard 35 VI", "2", "16711808", "35", nullptr},
    {"Rue 25 VI", "1", "8388863", "25", nullptr},
    {"AutoRoute 110 VI", "2", "16711680", "110", nullptr},
    {"VoieExpress 90 VI", "2", "8421376", "90", nullptr},
    {"Artère Urbaine 50 VI", "2", "65280", "50", nullptr},
    {"Voie Rapide Urbaine 65 VI", "2", "8388863", "65", nullptr},
    {"Ferry 37", "1", " 8388608", "37", nullptr},
    {"Métro 24", "3", " 8388736", "24", "M"},
    {"Bus 8", "1", "8388864", "8", "B"},
    {"Bus 15", "1", " 128", "15", "B"},
    {"Bus 25", "1", "16744703", "25", "B"},
    {"Tram 18", "3", "16711935", "18", "R"},
    {"Tram 45", "3", "8388863", "45", "R"},
    {"Marche 3", "1", "8421376", "3", "p"},
    {"Marche 5", "1", "8421377", "3", "p"},
};

// The editor default depends on the platform, so it is a parameter. The 32 general keys come
// first, then each mode's keys in kModes order.
std::vector<TCle> FichierNeufAttendu(const std::string& editeur) {
  std::vector<TCle> c = {
      {"Général", "NbNoeudsMax", "15000"},
      {"Général", "NbArcsMax", "100000"},
      {"Général", "NbArcsValMax", "100000"},
      {"Général", "NbPIndMax", "150"},
      {"Général", "CheminNoeuds", ""},
      {"Général", "FichierNoeuds", ""},
      {"Général", "CheminArcs", ""},
      {"Général", "FichierArcs", ""},
      {"Général", "EditeurTexteExterne", editeur},
      {"Général", "ProgrammeCartographie", ""},
      {"Affichage", "SeuilAffichageSupPopu", " 12000000"},
      {"Affichage", "SeuilAffichageInfPopu", " 10000"},
      {"Affichage", "NbLettres", " 20"},
      {"Affichage", "CoeffZoom", "3"},
      {"Affichage", "AbscisseZoom", "0"},
      {"Affichage", "OrdonnéeZoom", "100"},
      {"Affichage", "RayonNoeuds", "3"},
      {"Affichage", "EpaisseurCercleNoeuds", "1"},
      {"Affichage", "CouleurCercleNoeuds", "3"},
      {"Affichage", "RedessModesPrésents", "0"},
      {"Affichage", "RedessAfficheNoeuds", " 1"},
      {"Affichage", "RedessAfficheNomsNoeuds", " 1"},
      {"Affichage", "RedessEffaceImage", " 1"},
      {"Affichage", "Flèches", "1"},
      {"Horaires", "IdTrains", " 1"},
      {"Chemins minimaux", "Valuation", "Temps"},
      {"Chemins minimaux", "CheminFer", "4141"},
      {"Chemins minimaux", "CheminMétro", "8888"},
      {"Chemins minimaux", "CheminBus", "8138"},
      {"Chemins minimaux", "CheminAir", "1111"},
      {"Chemins minimaux", "CheminTemporaire", "9999"},
      {"Chemins minimaux", "CheminPermanent", "7777"},
  };
  for (const auto& mo : kModes) {
    const std::string n = mo.nom;
    c.push_back({"Modes de transport", n + ".Epaisseur", mo.epaisseur});
    c.push_back({"Modes de transport", n + ".Couleur", mo.couleur});
    c.push_back({"Modes de transport", n + ".Vitesse", mo.vitesse});
    if (mo.lettre) c.push_back({"Modes de transport", n + ".SéquenceModale", mo.lettre});
  }
  return c;
}

struct TReglagesTest {
  TDossierTemporaire dossier;
  TModeleTest t;
  TModele& m = t.m;
  std::string fichier = dossier / "vyrzek.ini";
  // Points the model at a file in this test's own folder.
  TReglagesTest() { m.Reglages.FichierIni = fichier; }
  std::string Texte() const { return dossier.Lit("vyrzek.ini"); }
  // The raw value of one key, blanks included.
  std::string Brut(const std::string& section, const std::string& cle) const {
    // Takes the first key with this section and name, using the same parser, or <absente> when
    // there is none.
    for (const auto& c : ClesDuFichier(Texte()))
      if (c.section == section && c.cle == cle) return c.valeur;
    return "<absente>";
  }
};

TEST(ChargeParametres, FichierNeufCreeAvecChaqueCleDansLOrdre) {
  TReglagesTest r;
  ChargeParametres(r.m);
  const auto cles = ClesDuFichier(r.Texte());
  const auto attendu = FichierNeufAttendu("xdg-open");
  // The Affichage check boxes come after Horaires in the reading order, but
  // their keys join their own section, which stands before.
  auto ordonne = attendu;
  // The stable sort groups keys by section while keeping the reading order within each section.
  std::stable_sort(ordonne.begin(), ordonne.end(), [](const TCle& a, const TCle& b) {
    auto rang = [](const std::string& s) {
      const char* ordre[] = {"Général", "Affichage", "Horaires", "Chemins minimaux", "Modes de transport"};
      for (int i = 0; i < 5; ++i)
        if (s == ordre[i]) return i;
      // Any other section would sort last.
      return 9;
    };
    return rang(a.section) < rang(b.section);
  });
  // 32 general keys and 82 mode keys.
  ASSERT_EQ(cles.size(), 32u + 82u);
  EXPECT_EQ(cles, ordonne);
  // Each section appears once, so no key was appended to a second copy of its section.
  EXPECT_EQ(Sections(r.Texte()),
            (std::vector<std::string>{"Général", "Affichage", "Horaires", "Chemins minimaux", "Modes de transport"}));
  // A new file is created without any warning.
  EXPECT_TRUE(r.t.plateforme.messages.empty());
}

TEST(ChargeParametres, ValeursDUnFichierNeuf) {
  TReglagesTest r;
  ChargeParametres(r.m);
  const TModele& m = r.m;
  EXPECT_EQ(m.NbNoeudsMax, 15000);
  EXPECT_EQ(m.NbArcsMax, 100000);
  EXPECT_EQ(m.NbArcsValMax, 100000);
  EXPECT_EQ(m.NbPIndMax, 150);
  EXPECT_EQ(m.Valuation, "Temps");
  EXPECT_EQ(m.Affichage.CoeffZoom, 3.0f);
  EXPECT_EQ(m.Affichage.OrdonnéeZoom, 100.0f);
  EXPECT_EQ(m.CheminFer, 4141);
  EXPECT_EQ(m.CheminPermanent, 7777);
  // The limit boxes in plain decimal, the name boxes after a blank.
  EXPECT_EQ(m.Options.NbNoeudsMax, "15000");
  EXPECT_EQ(m.Options.NbArcsMax, "100000");
  EXPECT_EQ(m.Options.NbArcsValMax, "100000");
  EXPECT_EQ(m.Options.NbPIndMax, "150");
  EXPECT_EQ(m.Options.SeuilSupAffNoms, " 12000000");
  EXPECT_EQ(m.Options.SeuilInfAffNoms, " 10000");
  EXPECT_EQ(m.Options.texteNbLettres, " 20");
  EXPECT_EQ(m.Options.EditeurTexteExterne, "xdg-open");
  EXPECT_EQ(m.Options.chkHorairesIdTrains, 1);
  EXPECT_EQ(m.Options.chkRedessModesPrésents, 0);
  EXPECT_EQ(m.Options.Flèches, 1);
  // The file's line width wins over the mode table's for the arterial road.
  EXPECT_EQ(r.t.m.TableModes[kModeArtereUrbaine50VI].Epaisseur, 2);
  EXPECT_EQ(r.t.m.TableModes[kModeArtereUrbaine50VI].Couleur, 65280u);
  const TMode& avion = r.t.m.TableModes[kModeAvion];
  EXPECT_EQ(avion.Epaisseur, 1);
  EXPECT_EQ(avion.Couleur, 8388608u);
  EXPECT_EQ(avion.Vitesse, 600.0f);
  EXPECT_EQ(avion.SéquenceModale, "A");
  EXPECT_EQ(r.t.m.TableModes[kModeMarche5].Couleur, 8421377u);
  EXPECT_EQ(r.t.m.TableModes[kModeRoute70VI].SéquenceModale, "") << "no letter key";
  EXPECT_EQ(r.t.m.TableModes[kModeRoute55PL].Vitesse, 55.0f) << "heavy-goods modes have no keys";
}

TEST(ChargeParametres, LectureDesNombres) {
  struct Cas {
    const char* section;
    const char* cle;
    const char* valeur;
    double attendu;
    const char* raison;
  };
  // Each case writes a one-key file. A number is the value's leading part, with a point as decimal
  // separator, rounded half to even for whole fields. Text without a number reads 0, except a
  // limit, which takes its default. A value beyond the field's range, not finite or not allowed
  // takes the default, while RayonNoeuds, read as a double, holds 1e39.
  const Cas cas[] = {
      {"Général", "NbPIndMax", " 150", 150, "a blank before the digits"},
      {"Général", "NbPIndMax", "12abc", 12, "the leading number"},
      {"Affichage", "CoeffZoom", "abc", 0, "no number"},
      {"Affichage", "CoeffZoom", "0.695", 0.695f, "point as separator"},
      {"Affichage", "CoeffZoom", "1,5", 1, "a comma ends the number"},
      {"Modes de transport", "Bus 8.Epaisseur", "2.5", 2, "half to even"},
      {"Modes de transport", "Bus 8.Epaisseur", "3.5", 4, "half to even"},
      {"Modes de transport", "Bus 8.Epaisseur", "99999", 1, "beyond 16 bits: the default"},
      {"Général", "NbPIndMax", "40000", 150, "beyond 16 bits: the default"},
      {"Général", "NbNoeudsMax", "abc", 15000, "a limit of nothing: the default"},
      {"Général", "NbNoeudsMax", "-5", 15000, "a negative limit: the default"},
      {"Général", "NbArcsMax", "3000000000", 100000, "beyond 32 bits: the default"},
      {"Horaires", "IdTrains", "7", 1, "a check box holds 0, 1 or 2"},
      {"Chemins minimaux", "CheminFer", "-3", -3, "any 16-bit code"},
      {"Affichage", "NbLettres", "1e999", 20, "no finite number: the default"},
      {"Affichage", "SeuilAffichageSupPopu", "-1e999", 12000000, "no finite number: the default"},
      {"Affichage", "CoeffZoom", "1e39", 3, "beyond single precision: the default"},
      {"Affichage", "RayonNoeuds", "1e39", 1e39, "a double holds it"},
      {"Modes de transport", "Bus 8.Vitesse", "1e39", 8, "beyond single precision: the default"},
  };
  for (const auto& c : cas) {
    TReglagesTest r;
    // Only this key is in the file; the load adds the others with their defaults.
    r.dossier.Ecrit("vyrzek.ini", std::string("[") + c.section + "]\n" + c.cle + "=" + c.valeur + "\n");
    ChargeParametres(r.m);
    const TModele& m = r.m;
    double lu = 0;
    const std::string cle = c.cle;
    // The chain maps the key to the field it fills; lu stays 0 for a key that is not listed.
    if (cle == "NbPIndMax") lu = m.NbPIndMax;
    else if (cle == "NbNoeudsMax") lu = m.NbNoeudsMax;
    else if (cle == "NbArcsMax") lu = m.NbArcsMax;
    else if (cle == "CoeffZoom") lu = m.Affichage.CoeffZoom;
    else if (cle == "Bus 8.Epaisseur") lu = r.t.m.TableModes[kModeBus8].Epaisseur;
    else if (cle == "IdTrains") lu = m.Options.chkHorairesIdTrains;
    else if (cle == "CheminFer") lu = m.CheminFer;
    else if (cle == "NbLettres") lu = m.Affichage.NbLettres;
    else if (cle == "SeuilAffichageSupPopu") lu = m.Affichage.SeuilAffichageSupPopu;
    else if (cle == "RayonNoeuds") lu = m.Affichage.RayonNoeuds;
    else if (cle == "Bus 8.Vitesse") lu = r.t.m.TableModes[kModeBus8].Vitesse;
    EXPECT_EQ(lu, c.attendu) << c.cle << "=" << c.valeur << ": " << c.raison;
  }
}

// An infinite value once went to its box as " ." and from there to the
// file, where the next start read 0 letters.
TEST(ChargeParametres, NombreInfiniNeDetruitPasLeReglage) {
  TReglagesTest r;
  r.dossier.Ecrit("vyrzek.ini", "[Affichage]\nSeuilAffichageSupPopu=1e999\nNbLettres=1e999\n");
  // The second pass reads the file the first pass rewrote, showing that the defaults were stored
  // in place of the infinities.
  for (int passe = 0; passe < 2; ++passe) {
    ChargeParametres(r.m);
    EXPECT_EQ(r.m.Affichage.NbLettres, 20) << passe;
    EXPECT_EQ(r.m.Affichage.SeuilAffichageSupPopu, 12000000) << passe;
    EXPECT_EQ(r.m.Options.texteNbLettres, " 20");
    EXPECT_EQ(r.m.Options.SeuilSupAffNoms, " 12000000");
    EXPECT_EQ(r.Brut("Affichage", "NbLettres"), " 20");
    EXPECT_EQ(r.Brut("Affichage", "SeuilAffichageSupPopu"), " 12000000");
  }
  EXPECT_TRUE(r.t.plateforme.messages.empty());
}

TEST(ChargeParametres, CleVideReecriteAvecSonDefaut) {
  TReglagesTest r;
  r.dossier.Ecrit("vyrzek.ini", "[Chemins minimaux]\nValuation=   \n");
  // The value in memory does not survive: a blank-only key counts as empty and gets the default,
  // written back without blanks.
  r.m.Valuation = "Distance";
  ChargeParametres(r.m);
  EXPECT_EQ(r.m.Valuation, "Temps");
  EXPECT_EQ(r.Brut("Chemins minimaux", "Valuation"), "Temps");
}

TEST(ChargeParametres, LettreDUnModeSansEffetSurLesAutres) {
  TReglagesTest r;
  r.dossier.Ecrit("vyrzek.ini", "[Modes de transport]\nBus 15.SéquenceModale=Xyz\nBus 8.SéquenceModale=Q\n");
  ChargeParametres(r.m);
  // Only the first character of the letter key is kept, and the other buses keep their default
  // letter.
  EXPECT_EQ(r.t.m.TableModes[kModeBus15].SéquenceModale, "X");
  EXPECT_EQ(r.t.m.TableModes[kModeBus8].SéquenceModale, "Q");
  EXPECT_EQ(r.t.m.TableModes[kModeBus25].SéquenceModale, "B");
}

TEST(ChargeParametres, EditeurParDefautSelonLaPlateforme) {
  struct Cas {
    int plateforme;
    const char* editeur;
  };
  const Cas cas[] = {
      {kPlateformeWindows95, "c:\\Program Files\\Accessoires\\wordpad.exe"},
      {kPlateformeWindowsNT, "c:\\Program Files\\Windows NT\\Accessoires\\wordpad.exe"},
      {kPlateformeLinux, "xdg-open"},
  };
  for (const auto& c : cas) {
    TReglagesTest r;
    r.dossier.Ecrit("vyrzek.ini", "[Général]\nEditeurTexteExterne=\n");
    r.m.Reglages.SysInfoPlateforme = c.plateforme;
    ChargeParametres(r.m);
    EXPECT_EQ(r.m.Options.EditeurTexteExterne, c.editeur) << c.plateforme;
    EXPECT_EQ(r.Brut("Général", "EditeurTexteExterne"), c.editeur) << c.plateforme;
  }
  // Any other platform proposes nothing; a chosen editor is kept.
  TReglagesTest autre;
  // 0 matches none of the three platforms.
  autre.m.Reglages.SysInfoPlateforme = 0;
  ChargeParametres(autre.m);
  EXPECT_EQ(autre.m.Options.EditeurTexteExterne, "");
  TReglagesTest choisi;
  choisi.dossier.Ecrit("vyrzek.ini", "[Général]\nEditeurTexteExterne=/usr/bin/gedit\n");
  ChargeParametres(choisi.m);
  EXPECT_EQ(choisi.m.Options.EditeurTexteExterne, "/usr/bin/gedit");
}

TEST(ChargeParametres, RechargerReappliqueLeFichier) {
  TReglagesTest r;
  ChargeParametres(r.m);
  // Changed in memory only. The reload brings back the file's 220 along with the NbLettres written
  // straight to the file.
  r.t.m.TableModes[kModeTGV220].Vitesse = 300;  // changed without saving
  ASSERT_TRUE(EcritChaineProfil(r.fichier, "Affichage", "NbLettres", "8"));
  ChargeParametres(r.m);
  EXPECT_EQ(r.t.m.TableModes[kModeTGV220].Vitesse, 220.0f);
  EXPECT_EQ(r.m.Affichage.NbLettres, 8);
  // The box shows the number after a blank.
  EXPECT_EQ(r.m.Options.texteNbLettres, " 8");
}

TEST(RetablitModesParDefaut, ValeursDeRetablissementPuisDefautsDeLecture) {
  TReglagesTest r;
  // Writes only the 82 mode keys, with restore values that differ from the read defaults, e.g.
  // Avion.Epaisseur 2 here against 1 when the key is missing.
  RetablitModesParDefaut(r.m);
  const auto cles = ClesDuFichier(r.Texte());
  ASSERT_EQ(cles.size(), 82u);
  EXPECT_EQ(cles[0], (TCle{"Modes de transport", "Avion.Epaisseur", "2"}));
  EXPECT_EQ(cles[3], (TCle{"Modes de transport", "Avion.SéquenceModale", "A"}));
  EXPECT_EQ(cles[4], (TCle{"Modes de transport", "TGV 220.Epaisseur", "2"}));
  EXPECT_EQ(cles.back(), (TCle{"Modes de transport", "Marche 5.SéquenceModale", "p"}));
  ChargeParametres(r.m);
  TMode& tgv = r.t.m.TableModes[kModeTGV220];
  TMode& marche = r.t.m.TableModes[kModeMarche5];
  // After loading, the restored values are in force: letter V for TGV 220 and speed 5 for Marche
  // 5.
  EXPECT_EQ(tgv.SéquenceModale, "V");
  EXPECT_EQ(tgv.Epaisseur, 2);
  EXPECT_EQ(marche.Vitesse, 5.0f);
  EXPECT_EQ(marche.Couleur, 16711680u);
  EXPECT_EQ(r.t.m.TableModes[kModeBoulevard35VI].Epaisseur, 1);
  // With these two keys erased, the load falls back to the read defaults T and 3.
  ASSERT_TRUE(EffaceCleProfil(r.fichier, "Modes de transport", "TGV 220.SéquenceModale"));
  ASSERT_TRUE(EffaceCleProfil(r.fichier, "Modes de transport", "Marche 5.Vitesse"));
  ChargeParametres(r.m);
  EXPECT_EQ(tgv.SéquenceModale, "T");
  EXPECT_EQ(marche.Vitesse, 3.0f);
}

TEST(OublieFichiersGraphe, OublieLesFichiersEtGardeLesDossiers) {
  TReglagesTest r;
  r.dossier.Ecrit("vyrzek.ini", "[Général]\nFichierNoeuds=/d/n.dat\nFichierArcs=/d/a.dat\n");
  r.m.FichierNoeuds = "/d/n.dat";
  r.m.FichierArcs = "/d/a.dat";
  r.m.RepertoireNoeuds = "/d/noeuds";
  r.m.RepertoireArcs = "/d/arcs";
  // The file names are cleared in memory and in the file, and the folders are written as
  // CheminNoeuds and CheminArcs after the existing keys.
  OublieFichiersGraphe(r.m);
  EXPECT_EQ(r.m.FichierNoeuds, "");
  EXPECT_EQ(r.m.FichierArcs, "");
  EXPECT_EQ(ClesDuFichier(r.Texte()), (std::vector<TCle>{{"Général", "FichierNoeuds", ""},
                                                         {"Général", "FichierArcs", ""},
                                                         {"Général", "CheminNoeuds", "/d/noeuds"},
                                                         {"Général", "CheminArcs", "/d/arcs"}}));
}

TEST(CheminFichierIni, DossierEtNomDeLExecutable) {
  // The extension is replaced by .ini and the name's case is kept. A dot in a folder name is not
  // taken for an extension, and a name without one simply gets .ini appended.
  EXPECT_EQ(CheminFichierIni("/opt/vyr/vyrzek"), "/opt/vyr/vyrzek.ini");
  EXPECT_EQ(CheminFichierIni("/opt/v.1/VYRZEK.EXE"), "/opt/v.1/VYRZEK.ini");
}

// ---- A settings file that cannot be written ----

TEST(FichierNonInscriptible, DefautsGardesEnMemoireEtUnSeulAvertissement) {
  TDossierTemporaire d;
  // A plain file named installation stands where the folder should be, so the settings file cannot
  // be created.
  d.Ecrit("installation", "un fichier, pas un dossier");
  TModeleTest t;
  t.m.Reglages.FichierIni = d / "installation/vyrzek.ini";
  ChargeParametres(t.m);
  EXPECT_EQ(t.m.NbNoeudsMax, 15000);
  EXPECT_EQ(t.m.NbArcsMax, 100000);
  EXPECT_EQ(t.m.NbPIndMax, 150);
  EXPECT_EQ(t.m.Valuation, "Temps");
  EXPECT_EQ(t.m.Affichage.CoeffZoom, 3.0f);
  EXPECT_EQ(t.m.TableModes[kModeTGV220].Vitesse, 220.0f);
  EXPECT_EQ(t.m.Options.EditeurTexteExterne, "xdg-open");
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  const auto& msg = t.plateforme.messages[0];
  // The message names the file and separates its lines with carriage returns.
  EXPECT_EQ(msg.texte, "Impossible d'enregistrer les paramètres dans le fichier : " + (d / "installation/vyrzek.ini") +
                           "\rLe dossier n'existe pas.\rLes valeurs par défaut et les changements de cette session sont gardés en mémoire ; "
                           "ils seront perdus à la fermeture du programme.");
  EXPECT_EQ(msg.icone, TIcone::Exclamation);
  // A change of this session still counts; still no second warning.
  t.m.Options.NbNoeudsMax = "2000";
  NbNoeudsMax_Change(t.m);
  EXPECT_EQ(t.m.NbNoeudsMax, 2000);
  ChargeParametres(t.m);
  // The reload keeps the session value rather than the default.
  EXPECT_EQ(t.m.NbNoeudsMax, 2000);
  EXPECT_EQ(t.plateforme.messages.size(), 1u);
}

TEST(FichierNonInscriptible, SansFichierLesReglagesVivantEnMemoireSansMessage) {
  TModeleTest t;
  // With no ini path set, the load keeps everything in memory and shows no message.
  ChargeParametres(t.m);
  EXPECT_EQ(t.m.NbNoeudsMax, 15000);
  EXPECT_EQ(t.m.TableModes[kModeAvion].Couleur, 8388608u);
  EcritIni(t.m, "Affichage", "CoeffZoom", " .5");
  // The lookup ignores the case of section and key, and the value comes back without its leading
  // blank.
  EXPECT_EQ(LitIni(t.m, "affichage", "coeffzoom"), ".5");
  EXPECT_TRUE(t.plateforme.messages.empty());
}

}  // namespace
