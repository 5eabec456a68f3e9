/*
 * Handlers the options dialog runs after it has put a control's new value into TOptions, each
 * writing its key through EcritIni. Limit boxes are parsed by EstLimiteValide, then written, and
 * all settings are reloaded by ChargeParametres. That reload fills the boxes back through
 * AffecteTexte and AffecteCase, which run a handler only when the value really changes. The
 * connection-minimum boxes are not written here: VerifieMinimumConnexion checks one against
 * kBoitesMinimums, puts the previous text back and shows a message. All state lives in the TModele
 * passed in.
 */
#include "model/options_evenements.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>

#include "model/modele.h"
#include "model/reglages.h"
#include "platform/texte.h"

namespace {

const std::string kGeneral = "Général";
const std::string kAffichage = "Affichage";

// Text that is not a valid limit returns before anything is written. Example: "0150" gives 150 and
// writes it; the reload refills the box with "150", which differs from "0150", so this handler
// runs once more. It writes the same value, the reload finds "150" unchanged, and the nesting
// stops.
void ChangeLimite(TModele& m, const std::string& texte, const char* cle, long long maximum) {
  long long n = 0;
  if (!EstLimiteValide(texte, maximum, n)) return;
  EcritIni(m, kGeneral, cle, StrDouble(static_cast<double>(n)));
  ChargeParametres(m);
}

// The int goes through StrDouble, so the key holds the number form the header shows (" 1", " 0").
void EcritCase(TModele& m, const std::string& section, const char* cle, int valeur) {
  EcritIni(m, section, cle, StrDouble(valeur));
}

// A program named without its folder ("xdg-open") is the one the PATH
// finds, as the system starts it; the chooser opens there, else in the
// home folder: the process's working folder means nothing to the user.
std::string DossierDuProgramme(const TEnvironnement& env, const std::filesystem::path& programme) {
  // A path that names a folder opens the chooser there, even if that folder does not exist.
  if (programme.has_parent_path()) return programme.parent_path().string();
  std::error_code ec;
  // The error_code overload of is_regular_file reports an unreadable PATH folder through ec
  // instead of throwing, so the search goes on to the next folder.
  if (!programme.empty())
    for (const std::string& dossier : env.CheminsProgrammes)
      if (std::filesystem::is_regular_file(std::filesystem::path(dossier) / programme, ec)) return dossier;
  return env.DossierPersonnel;
}

}  // namespace

void AffecteTexte(TModele& m, std::string& controle, const std::string& texte, TGestionnaireOption surChange) {
  // This early return is what ends the nested reloads started by ChargeParametres.
  if (controle == texte) return;
  controle = texte;
  if (surChange) surChange(m);
}

void AffecteCase(TModele& m, int& controle, int valeur, TGestionnaireOption surClic) {
  if (controle == valeur) return;
  controle = valeur;
  if (surClic) surClic(m);
}

bool EstLimiteValide(const std::string& texte, long long maximum, long long& valeur) {
  const std::string t = SansBlancs(texte);
  // At most 12 digits can reach 999,999,999,999, so n * 10 can never overflow a long long.
  if (t.empty() || t.size() > 12) return false;
  long long n = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  // Zero is refused. Example: "40000" for NbPIndMax is above the int16 maximum of 32767, so it is
  // refused and nothing is written.
  if (n < 1 || n > maximum) return false;
  valeur = n;
  return true;
}

void NbNoeudsMax_Change(TModele& m) {
  ChangeLimite(m, m.Options.NbNoeudsMax, "NbNoeudsMax", std::numeric_limits<int32_t>::max());
}
void NbArcsMax_Change(TModele& m) {
  ChangeLimite(m, m.Options.NbArcsMax, "NbArcsMax", std::numeric_limits<int32_t>::max());
}
void NbArcsValMax_Change(TModele& m) {
  ChangeLimite(m, m.Options.NbArcsValMax, "NbArcsValMax", std::numeric_limits<int32_t>::max());
}
void NbPIndMax_Change(TModele& m) {
  ChangeLimite(m, m.Options.NbPIndMax, "NbPIndMax", std::numeric_limits<int16_t>::max());
}

void ValeursParDéfaut_Click(TModele& m) {
  // Only the four limit keys are reset; the reload then shows them in the boxes.
  RetablitLimitesParDefaut(m);
  ChargeParametres(m);
}

void SeuilSupAffNoms_Change(TModele& m) { EcritIni(m, kAffichage, "SeuilAffichageSupPopu", m.Options.SeuilSupAffNoms); }
void SeuilInfAffNoms_Change(TModele& m) { EcritIni(m, kAffichage, "SeuilAffichageInfPopu", m.Options.SeuilInfAffNoms); }
void texteNbLettres_Change(TModele& m) { EcritIni(m, kAffichage, "NbLettres", m.Options.texteNbLettres); }

void chkHorairesIdTrains_Click(TModele& m) { EcritCase(m, "Horaires", "IdTrains", m.Options.chkHorairesIdTrains); }

void chkRedessModesPrésents_Click(TModele& m) {
  // The present modes replace the six families; these keep their ticks.
  m.Options.FamillesRedessActives = m.Options.chkRedessModesPrésents == 0;
  // The family ticks stay untouched; only their greying follows this box.
  EcritCase(m, kAffichage, "RedessModesPrésents", m.Options.chkRedessModesPrésents);
}

void chkRedessAfficheNoeuds_Click(TModele& m) {
  EcritCase(m, kAffichage, "RedessAfficheNoeuds", m.Options.chkRedessAfficheNoeuds);
}
void chkRedessAfficheNomsNoeuds_Click(TModele& m) {
  EcritCase(m, kAffichage, "RedessAfficheNomsNoeuds", m.Options.chkRedessAfficheNomsNoeuds);
}
void chkRedessEffaceImage_Click(TModele& m) {
  EcritCase(m, kAffichage, "RedessEffaceImage", m.Options.chkRedessEffaceImage);
}
void Flèches_MouseUp(TModele& m) { EcritCase(m, kAffichage, "Flèches", m.Options.Flèches); }

void Command1_Click(TModele& m) {
  const std::filesystem::path actuel(m.Options.EditeurTexteExterne);
  TChoixFichier choix;
  choix.titre = "Editeur de texte...";
  // The chooser starts in the current editor's folder, or else the PATH folder that holds it, or
  // else the home folder.
  choix.dossier = DossierDuProgramme(m.Environnement, actuel);
  choix.nomParDefaut = actuel.filename().string();
  // Windows programs end in ".exe", offered first; elsewhere an
  // executable has no mark in its name, so only "every file" is offered.
  if (m.Reglages.SysInfoPlateforme == kPlateformeWindows95 || m.Reglages.SysInfoPlateforme == kPlateformeWindowsNT)
    choix.filtres.push_back({"Executables(*.exe)", "*.exe"});
  choix.filtres.push_back({"Tous fichiers(*.*)", "*"});
  const auto nom = m.Plateforme.ChoisitFichierOuvrir(choix);
  // A cancelled or empty choice keeps the current editor and writes nothing.
  if (!nom || nom->empty()) return;
  m.Options.EditeurTexteExterne = *nom;
  EcritIni(m, kGeneral, "EditeurTexteExterne", *nom);
}

const std::array<TBoiteMinimum, 4> kBoitesMinimums = {{
    {"TpsConnexionMinimumFER", "Train-train :", "Train-train", &TOptions::TpsConnexionMinimumFER},
    {"TpsConnexionMinimumFERUrbain", "Urbain-train :", "Urbain-train", &TOptions::TpsConnexionMinimumFERUrbain},
    {"TpsConnexionMinimumUrbain", "Urbain-urbain : (bus, tram)", "Urbain-urbain",
     &TOptions::TpsConnexionMinimumUrbain},
    {"TpsConnexionMinimumAIR", "Aérien :                 (temps de connexion avant le vol)", "Aérien",
     &TOptions::TpsConnexionMinimumAIR},
}};

bool EstMinimumConnexionValide(const std::string& texte) {
  // Val reads the leading number, so text without digits gives 0, which is accepted.
  const double minutes = Val(texte);
  // isfinite rejects an infinite value as well as a NaN.
  return std::isfinite(minutes) && minutes >= 0;
}

bool VerifieMinimumConnexion(TModele& m, const TBoiteMinimum& boite, const std::string& precedent) {
  // The member pointer selects which of the four TOptions strings this box edits.
  std::string& texte = m.Options.*boite.Texte;
  if (EstMinimumConnexionValide(texte)) return true;
  // The refused text is copied before it is overwritten, so the message can quote it.
  const std::string refuse = texte;
  // Put back first: the message takes the focus from the box, which would
  // be left once more with the refused text.
  texte = precedent;
  m.Message = "La durée minimum \"" + std::string(boite.Court) +
              "\" doit être un nombre de minutes positif ou nul : \"" + refuse + "\" ne convient pas.";
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Options");
  return false;
}
