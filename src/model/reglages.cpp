#include "model/reglages.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>

#include "model/modele.h"
#include "model/options_evenements.h"
#include "model/reglages_modes.h"
#include "platform/ini.h"
#include "platform/texte.h"

namespace {

const std::string kSectionGeneralReglages = "Général";
const std::string kSectionAffichageReglages = "Affichage";
const std::string kHoraires = "Horaires";
const std::string kChemins = "Chemins minimaux";

std::string CleEnMemoire(const std::string& section, const std::string& cle) {
  // Folded the way the file matches names, so both agree on what one key is.
  return ReplieNomProfil(section) + '\x1F' + ReplieNomProfil(cle);
}

// A number read from a setting: the leading number of the text, "." as
// separator, 0 when the text does not begin with one. One its field cannot
// hold (infinite, or beyond single precision for a single) gives the key's
// default, which is never shown in a box, so never written back.
double LitNombre(TModele& m, const std::string& section, const std::string& cle, const std::string& defaut,
                 bool simple = false) {
  return ReelReglage(Val(LitIniAvecDefaut(m, section, cle, defaut)), defaut.c_str(), simple);
}

long long LitEntier(TModele& m, const std::string& section, const std::string& cle, const std::string& defaut,
                    long long minimum, long long maximum) {
  return EntierReglage(Val(LitIniAvecDefaut(m, section, cle, defaut)), defaut.c_str(), minimum, maximum);
}

constexpr long long kMax16 = std::numeric_limits<int16_t>::max();
constexpr long long kMin16 = std::numeric_limits<int16_t>::min();
constexpr long long kMax32 = std::numeric_limits<int32_t>::max();
constexpr long long kMin32 = std::numeric_limits<int32_t>::min();

int LitCase(TModele& m, const std::string& section, const std::string& cle, const std::string& defaut) {
  // A check box holds 0, 1 or 2 (greyed).
  return static_cast<int>(LitEntier(m, section, cle, defaut, 0, 2));
}

int16_t LitCodeChemin(TModele& m, const char* cle, const char* defaut) {
  return static_cast<int16_t>(LitEntier(m, kChemins, cle, defaut, kMin16, kMax16));
}

void SignaleEchecEcriture(TModele& m) {
  TReglages& r = m.Reglages;
  if (r.FichierIni.empty() || r.EchecEcritureSignale) return;
  r.EchecEcritureSignale = true;
  const std::string& raison = r.Profil.Raison();
  m.Message = "Impossible d'enregistrer les paramètres dans le fichier : " + r.FichierIni + "\r" +
              (raison.empty() ? "" : raison + "\r") +
              "Les valeurs par défaut et les changements de cette session sont gardés en mémoire ; "
              "ils seront perdus à la fermeture du programme.";
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Paramètres");
}

}  // namespace

long long EntierReglage(double lu, const char* defaut, long long minimum, long long maximum) {
  const double r = ArrondiPair(lu);
  if (r >= static_cast<double>(minimum) && r <= static_cast<double>(maximum)) return static_cast<long long>(r);
  return static_cast<long long>(ArrondiPair(Val(defaut)));
}

double ReelReglage(double lu, const char* defaut, bool simple) { return EstFini(lu, simple) ? lu : Val(defaut); }

std::string CheminFichierIni(const std::string& executable) {
  std::filesystem::path p(executable);
  p.replace_extension(".ini");
  return p.string();
}

std::string EditeurParDefaut(int plateforme) {
  switch (plateforme) {
    case kPlateformeWindows95: return "c:\\Program Files\\Accessoires\\wordpad.exe";
    case kPlateformeWindowsNT: return "c:\\Program Files\\Windows NT\\Accessoires\\wordpad.exe";
    // The desktop's own choice of program for a text file.
    case kPlateformeLinux: return "xdg-open";
    default: return "";
  }
}

std::string LitIni(TModele& m, const std::string& section, const std::string& cle) {
  const auto& enMemoire = m.Reglages.ValeursNonEcrites;
  if (!enMemoire.empty()) {
    const auto it = enMemoire.find(CleEnMemoire(section, cle));
    if (it != enMemoire.end()) return it->second;
  }
  if (m.Reglages.FichierIni.empty()) return "";
  return m.Reglages.Profil.Lit(m.Reglages.FichierIni, section, cle);
}

void EcritIni(TModele& m, const std::string& section, const std::string& cle, const std::string& valeur) {
  TReglages& r = m.Reglages;
  const std::string cleMemoire = CleEnMemoire(section, cle);
  if (!r.FichierIni.empty() && r.Profil.Ecrit(r.FichierIni, section, cle, valeur)) {
    r.ValeursNonEcrites.erase(cleMemoire);
    return;
  }
  // Kept as the file would have given it back.
  std::string lu = SansBlancs(valeur);
  for (char& c : lu)
    if (c == '\r' || c == '\n') c = ' ';
  if (NbCaracteres(lu) > kLongueurMaxProfil) lu = Gauche(lu, kLongueurMaxProfil);
  r.ValeursNonEcrites[cleMemoire] = lu;
  SignaleEchecEcriture(m);
}

std::string LitIniAvecDefaut(TModele& m, const std::string& section, const std::string& cle,
                             const std::string& defaut) {
  if (LitIni(m, section, cle).empty()) EcritIni(m, section, cle, defaut);
  return LitIni(m, section, cle);
}

void ChargeParametres(TModele& m) {
  TOptions& o = m.Options;

  // 1. Limits. A limit of nothing would load no graph at all: a value
  // below 1 counts as one the field cannot hold.
  m.NbNoeudsMax = static_cast<int32_t>(LitEntier(m, kSectionGeneralReglages, "NbNoeudsMax", "15000", 1, kMax32));
  m.NbArcsMax = static_cast<int32_t>(LitEntier(m, kSectionGeneralReglages, "NbArcsMax", "100000", 1, kMax32));
  m.NbArcsValMax = static_cast<int32_t>(LitEntier(m, kSectionGeneralReglages, "NbArcsValMax", "100000", 1, kMax32));
  m.NbPIndMax = static_cast<int16_t>(LitEntier(m, kSectionGeneralReglages, "NbPIndMax", "150", 1, kMax16));
  // Each box that changes reloads everything from within this run; the
  // next boxes are filled from the model as that nested run left it.
  AffecteTexte(m, o.NbNoeudsMax, std::to_string(m.NbNoeudsMax), NbNoeudsMax_Change);
  AffecteTexte(m, o.NbArcsMax, std::to_string(m.NbArcsMax), NbArcsMax_Change);
  AffecteTexte(m, o.NbArcsValMax, std::to_string(m.NbArcsValMax), NbArcsValMax_Change);
  AffecteTexte(m, o.NbPIndMax, std::to_string(m.NbPIndMax), NbPIndMax_Change);

  // 2. The remembered graph.
  m.CheminNoeuds = LitIniAvecDefaut(m, kSectionGeneralReglages, "CheminNoeuds", "");
  m.FichierNoeuds = LitIniAvecDefaut(m, kSectionGeneralReglages, "FichierNoeuds", "");
  m.CheminArcs = LitIniAvecDefaut(m, kSectionGeneralReglages, "CheminArcs", "");
  m.FichierArcs = LitIniAvecDefaut(m, kSectionGeneralReglages, "FichierArcs", "");

  // 3. External editor, the platform's default when none is set.
  o.EditeurTexteExterne = LitIniAvecDefaut(m, kSectionGeneralReglages, "EditeurTexteExterne", "");
  if (o.EditeurTexteExterne.empty()) {
    o.EditeurTexteExterne = EditeurParDefaut(m.Reglages.SysInfoPlateforme);
    EcritIni(m, kSectionGeneralReglages, "EditeurTexteExterne", o.EditeurTexteExterne);
    o.EditeurTexteExterne = LitIni(m, kSectionGeneralReglages, "EditeurTexteExterne");
  }
  // The cartography program the gravity edition hands its files to; none
  // until the user names one, read again at each use.
  LitIniAvecDefaut(m, kSectionGeneralReglages, "ProgrammeCartographie", "");

  // 4. Name display; the boxes show the values in number form.
  m.Affichage.SeuilAffichageSupPopu = LitNombre(m, kSectionAffichageReglages, "SeuilAffichageSupPopu", "12000000");
  AffecteTexte(m, o.SeuilSupAffNoms, StrDouble(m.Affichage.SeuilAffichageSupPopu), SeuilSupAffNoms_Change);
  m.Affichage.SeuilAffichageInfPopu =
      static_cast<int32_t>(LitEntier(m, kSectionAffichageReglages, "SeuilAffichageInfPopu", "10000", kMin32, kMax32));
  AffecteTexte(m, o.SeuilInfAffNoms, StrDouble(m.Affichage.SeuilAffichageInfPopu), SeuilInfAffNoms_Change);
  m.Affichage.NbLettres = LitNombre(m, kSectionAffichageReglages, "NbLettres", "20");
  AffecteTexte(m, o.texteNbLettres, StrDouble(m.Affichage.NbLettres), texteNbLettres_Change);

  // 5. View and node look.
  // Checked before the default is written; a reload nested in this one
  // must not hide a first start.
  if (SansBlancs(LitIni(m, kSectionAffichageReglages, "CoeffZoom")).empty()) m.Affichage.VueEnregistree = false;
  m.Affichage.CoeffZoom = static_cast<float>(LitNombre(m, kSectionAffichageReglages, "CoeffZoom", "3", true));
  m.Affichage.AbscisseZoom = static_cast<float>(LitNombre(m, kSectionAffichageReglages, "AbscisseZoom", "0", true));
  m.Affichage.OrdonnéeZoom = static_cast<float>(LitNombre(m, kSectionAffichageReglages, "OrdonnéeZoom", "100", true));
  m.Affichage.RayonNoeuds = LitNombre(m, kSectionAffichageReglages, "RayonNoeuds", "3");
  m.Affichage.EpaisseurCercleNoeuds = LitNombre(m, kSectionAffichageReglages, "EpaisseurCercleNoeuds", "1");
  m.Affichage.CouleurCercleNoeuds = LitNombre(m, kSectionAffichageReglages, "CouleurCercleNoeuds", "3");

  // 6. Check boxes. "Modes présents" is only touched when it changes, so
  // its handler (which greys the six families) runs on a real change only.
  AffecteCase(m, o.chkHorairesIdTrains, LitCase(m, kHoraires, "IdTrains", "1"), chkHorairesIdTrains_Click);
  AffecteCase(m, o.chkRedessModesPrésents, LitCase(m, kSectionAffichageReglages, "RedessModesPrésents", "0"),
              chkRedessModesPrésents_Click);
  AffecteCase(m, o.chkRedessAfficheNoeuds, LitCase(m, kSectionAffichageReglages, "RedessAfficheNoeuds", "1"),
              chkRedessAfficheNoeuds_Click);
  AffecteCase(m, o.chkRedessAfficheNomsNoeuds, LitCase(m, kSectionAffichageReglages, "RedessAfficheNomsNoeuds", "1"),
              chkRedessAfficheNomsNoeuds_Click);
  AffecteCase(m, o.chkRedessEffaceImage, LitCase(m, kSectionAffichageReglages, "RedessEffaceImage", "1"),
              chkRedessEffaceImage_Click);
  // Its key is written on a mouse release only, never by filling the box.
  o.Flèches = LitCase(m, kSectionAffichageReglages, "Flèches", "1");

  // 7. Valuation.
  m.Valuation = LitIniAvecDefaut(m, kChemins, "Valuation", "Temps");

  // 8. Transport modes.
  ChargeReglagesModes(m);

  // 9. Path-mode codes.
  m.CheminFer = LitCodeChemin(m, "CheminFer", "4141");
  m.CheminMétro = LitCodeChemin(m, "CheminMétro", "8888");
  m.CheminBus = LitCodeChemin(m, "CheminBus", "8138");
  m.CheminAir = LitCodeChemin(m, "CheminAir", "1111");
  m.CheminTemporaire = LitCodeChemin(m, "CheminTemporaire", "9999");
  m.CheminPermanent = LitCodeChemin(m, "CheminPermanent", "7777");
}

void RetablitLimitesParDefaut(TModele& m) {
  EcritIni(m, kSectionGeneralReglages, "NbNoeudsMax", "15000");
  EcritIni(m, kSectionGeneralReglages, "NbArcsMax", "100000");
  EcritIni(m, kSectionGeneralReglages, "NbArcsValMax", "100000");
  EcritIni(m, kSectionGeneralReglages, "NbPIndMax", "150");
}

void OublieFichiersGraphe(TModele& m) {
  m.FichierNoeuds.clear();
  m.FichierArcs.clear();
  EcritIni(m, kSectionGeneralReglages, "CheminNoeuds", m.RepertoireNoeuds);
  EcritIni(m, kSectionGeneralReglages, "FichierNoeuds", "");
  EcritIni(m, kSectionGeneralReglages, "CheminArcs", m.RepertoireArcs);
  EcritIni(m, kSectionGeneralReglages, "FichierArcs", "");
}
