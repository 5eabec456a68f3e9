#include "indicators/commandes_gravite.h"

#include <filesystem>
#include <system_error>

#include "indicators/affectation.h"
#include "indicators/distances_parcourues.h"
#include "indicators/edition_gravite.h"
#include "indicators/gravite_calculs.h"
#include "indicators/gravite_dialogues.h"
#include "indicators/gravite_fichiers.h"
#include "model/ecrivains.h"
#include "model/fichiers.h"
#include "model/modele.h"
#include "platform/fichier_sortie.h"

namespace {

const char* const kPasDeCalcul =
    "Les chemins minimaux du graphe actuel n'ont pas été calculés.\n"
    "Lancez d'abord leur calcul (Chemins minimaux, Calcul, Une fois).";

const char* const kPasDeGravite =
    "Le modèle gravitaire n'a pas été calculé pour le graphe actuel.\n"
    "Lancez d'abord son calcul (Attractions, Démarrage).";

const char* const kPasDeFlux =
    "Les flux de personnes n'ont pas été calculés : choisissez la sortie des auto-attractions dans les options du "
    "modèle gravitaire.";

// The attractions read every cell of CheMin: it must come whole from a path
// run on the graph in use, not from an older graph nor be reduced since.
bool CheminsDuGrapheCalcules(const TModele& m) {
  const TCalculEffectue& e = m.CalculChemins.Calcul;
  return m.NbNoeuds > 0 && !e.Valuation.empty() && e.NbNoeuds == m.NbNoeuds && e.VersionGraphe == m.VersionGraphe &&
         m.Chemins.CheMin.Cote() == static_cast<std::size_t>(m.NbNoeuds) + 1;
}

// The flows of persons feed the distances travelled and the assignment.
void ActiveModelesSuivants(TModele& m) {
  m.Menus.Active("menDistance", true);
  m.Menus.Active("menAffectation", true);
}

}  // namespace

namespace {

class TRunGravite {
 public:
  explicit TRunGravite(TModele& m) : m_(m), o_(m.Gravite.GvOp), f_(m.Gravite.Fichiers) {}

  bool Execute() {
    if (Choisi("OuiSLP")) {
      if (!CalculeSommationsLignesPonderees(m_)) return false;
      if (!Ecrit(EcritFichierSLP, f_.SLP, "EcranSLP")) return false;
    }
    TResultatsGravite& r = m_.Gravite.Resultats;
    r.AttractionsCalculees = r.FluxCalcules = false;
    // The edition tells whether this run ranked the attractions.
    r.PrincipalesAttractions.clear();
    if (!CalculeAttractions(m_)) return false;
    r.AttractionsCalculees = true;
    r.VersionAttractions = m_.VersionGraphe;
    if (Choisi("Oui3AA")) {
      if (!CalculeTroisPrincipalesAttractions(m_)) return false;
      if (!Ecrit(EcritFichier3AA, f_.AA3, "Ecran3AA") || !Ecrit(EcritFichier3AR, f_.AR3, "Ecran3AR")) return false;
    } else if (Choisi("Oui3AR")) {
      if (!CalculeTroisPrincipalesAttractions(m_) || !Ecrit(EcritFichier3AR, f_.AR3, "Ecran3AR")) return false;
    }
    if (Choisi("OuiSAA")) {
      if (!CalculeSommesAttractionsAbsolues(m_) || !Ecrit(EcritFichierSAA, f_.SAA, "EcranSAA")) return false;
    }
    if (Choisi("OuiAuto")) {
      // The flows divide by the sums received, which only the SAA output
      // has computed so far.
      if (!Choisi("OuiSAA") && !CalculeSommesAttractionsAbsolues(m_)) return false;
      if (!CalculeAttractionsEnPersonnes(m_)) return false;
      r.FluxCalcules = true;
      if (!Ecrit(EcritFichierAuto, f_.Auto, "EcranAuto")) return false;
      if (Choisi("OuiAP") && (!PrepareDossierEcriture(m_, f_.AP.Repertoire) || !EcritFichierAP(m_, f_.AP.Chemin())))
        return false;
      ActiveModelesSuivants(m_);
    }
    return true;
  }

 private:
  bool Choisi(const char* nom) const { return o_.Choisi(nom); }

  // Written, then opened in the editor when its box is ticked; the window
  // repaints once before the run goes on, with the user's input held back.
  bool Ecrit(bool (*ecrivain)(TModele&, const std::string&), const TFichierGravite& fichier, const char* ecran) {
    // Each file has a folder of its own, which the data directory may not
    // bring: it is made at the first run that writes into it.
    const std::string chemin = fichier.Chemin();
    if (!PrepareDossierEcriture(m_, fichier.Repertoire) || !ecrivain(m_, chemin)) return false;
    if (Choisi(ecran)) {
      OuvreEditeurTexte(m_, chemin);
      m_.Plateforme.TraiteEvenementsAffichage();
    }
    return true;
  }

  TModele& m_;
  const TEtatGvOp& o_;
  const TFichiersGravite& f_;
};

}  // namespace

void menDémarrageGravit_Click(TModele& m) {
  if (!CheminsDuGrapheCalcules(m)) {
    m.Message = kPasDeCalcul;
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Attractions");
    return;
  }
  TSablier sablier(m.Plateforme);
  ActiveModelesSuivants(m);
  if (!TRunGravite(m).Execute()) return;
  // The attractions are computed all the same: the distances and the
  // edition read them.
  const TEtatGvOp& o = m.Gravite.GvOp;
  for (const char* sortie : {"OuiSLP", "Oui3AA", "Oui3AR", "OuiSAA", "OuiAuto"})
    if (o.Choisi(sortie)) return;
  m.Message = "Le modèle gravitaire est calculé, mais aucune sortie n'est choisie dans ses options "
              "(Attractions, Options) : aucun fichier n'est écrit.";
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Information, "Attractions");
}

bool GraviteDuGrapheCalculee(TModele& m, const char* titre) {
  const TResultatsGravite& r = m.Gravite.Resultats;
  if (!CheminsDuGrapheCalcules(m))
    m.Message = kPasDeCalcul;
  else if (!r.AttractionsCalculees || r.VersionAttractions != m.VersionGraphe ||
           r.MatAttractions.Cote() != static_cast<std::size_t>(m.NbNoeuds) + 1)
    m.Message = kPasDeGravite;
  else
    return true;
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, titre);
  return false;
}

void menDémarrageDistance_Click(TModele& m) {
  if (!GraviteDuGrapheCalculee(m, "Distance")) return;
  if (!m.Gravite.Resultats.FluxCalcules) {
    m.Message = kPasDeFlux;
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Distance");
    return;
  }
  TSablier sablier(m.Plateforme);
  LanceDistancesParcourues(m);
}

void InstalleCommandesGravite(TModele& m) {
  TCommandes& c = m.Commandes;
  c.Definit("menParamétrageGravit", [&m] { menParamétrageGravit_Click(m); });
  c.Definit("menOptionsGravit", [&m] { menOptionsGravit_Click(m); });
  c.Definit("menDémarrageGravit", [&m] { menDémarrageGravit_Click(m); });
  c.Definit("menEditionFichGravit", [&m] { menEditionFichGravit_Click(m); });
  c.Definit("menDémarrageDistance", [&m] { menDémarrageDistance_Click(m); });
  c.Definit("menOptionsDistance", [&m] { menOptionsDistance_Click(m); });
  c.Definit("menDémarrage", [&m] { menDémarrage_Click(m); });
  m.Demarrage.Services.InitialiseOptionsDistance = [&m] { InitialiseOptionsDistance(m); };
  m.Demarrage.Services.InitialiseOptionsGravitaires = [&m] { InitialiseOptionsGravitaires(m); };
}
