// The load sequence and the reload of the graph in use.
#include "model/chargement.h"

#include <filesystem>
#include <new>
#include <string>

#include "display/disposition.h"
#include "display/zoom.h"
#include "model/arcs_deconnectes.h"
#include "model/fichiers.h"
#include "model/fichiers_graphe.h"
#include "model/lecture_graphe.h"
#include "model/modele.h"
#include "model/modes_noeuds.h"
#include "model/reglages.h"
#include "model/sortie.h"
#include "paths/arcs_minimaux.h"
#include "paths/oubli_chemins.h"

namespace {

const char* const kMenusGraphe[] = {"menReseaux", "menTestValiditéFichiers", "menNodalité", "menZooms"};
const char* const kMenusIndicateurs[] = {
    "menIndicateursN", "menIndicateursG", "menConnexionsNodales", "menChangerValuation", "menEditNoeuds",
    "menEditArcs",     "menLiens",        "menPrintConfig"};

void VideCopieLue(TModele& m) {
  m.NoeudsLus.assign(1, TNoeud{});
  m.ArcsLus.assign(1, TArc{});
}

bool LitGraphe(TModele& m, const std::string& fichierNoeuds, const std::string& fichierArcs, int32_t& nbNoeuds,
               int32_t& nbArcs) {
  return LitGrapheLimite(m, fichierNoeuds, fichierArcs, m.NbNoeudsMax, m.NbArcsMax, nbNoeuds, nbArcs);
}

// The same file under two spellings (a relative name, a doubled
// separator) is still the same file.
bool MemeFichierGraphe(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code ec;
  const bool meme = std::filesystem::equivalent(a, b, ec);
  return !ec && meme;
}

void ReinitialiseVue(TModele& m, bool autreGraphe) {
  const TServicesChargement& s = m.ServicesChargement;
  Appelle(s.CalculeCoordonneesEcran);
  // The view that suited the graph left would show the new one as a speck,
  // or not at all: the fit of "Affiche tout le graphe".
  if (autreGraphe) ZoomeSurTousLesNoeuds(m);
  Appelle(s.AppliqueRotationHorizontale);
  Appelle(s.AppliqueRotationVerticale);
  Appelle(s.TrieNoeudsParProfondeur);
  EffaceImages(m);
  // Only the nodes: the command that loaded the graph redraws the arcs.
  Appelle(s.AfficheNoeuds, true, true);
  Appelle(s.RafraichitImages);
}

}  // namespace

bool ChargeUnAutreGraphe(TModele& m) {
  // The settings name the graph in use (see ChargeGraphe); none named is
  // the start-up, whose saved view holds.
  const std::string noeuds = LitIni(m, "Général", "FichierNoeuds");
  const std::string arcs = LitIni(m, "Général", "FichierArcs");
  if (noeuds.empty() && arcs.empty()) return false;
  return !MemeFichierGraphe(m.FichierNoeuds, noeuds) || !MemeFichierGraphe(m.FichierArcs, arcs);
}

bool LitGrapheLimite(TModele& m, const std::string& fichierNoeuds, const std::string& fichierArcs, int32_t maxNoeuds,
                     int32_t maxArcs, int32_t& nbNoeuds, int32_t& nbArcs) {
  const bool horairesPresents = m.HorairesPresents;
  const int32_t nbNoeudsLus = m.NbNoeudsLus;
  const int32_t nbArcsLus = m.NbArcsLus;
  // Each reader moves what it read into the copy only at its end: a
  // failed allocation leaves nothing of its file behind.
  const std::string* lu = &fichierNoeuds;
  try {
    if (LitFichierNoeuds(m, fichierNoeuds, maxNoeuds, nbNoeuds)) {
      lu = &fichierArcs;
      if (LitFichierArcs(m, fichierArcs, maxArcs, nbArcs)) return true;
    }
  } catch (const std::bad_alloc&) {
    SignaleMemoireInsuffisante(m, *lu);
  }
  m.HorairesPresents = horairesPresents;
  m.NbNoeudsLus = nbNoeudsLus;
  m.NbArcsLus = nbArcsLus;
  m.NoeudsLus.assign(1, TNoeud{});
  m.ArcsLus.assign(1, TArc{});
  return false;
}

bool ChargeGraphe(TModele& m) {
  TSablier sablier(m.Plateforme);
  const TServicesChargement& s = m.ServicesChargement;
  m.Affichage.Fenetre.Rafraichit();

  const bool autreGraphe = ChargeUnAutreGraphe(m);
  int32_t nbNoeuds = 0, nbArcs = 0;
  const bool lu = LitGraphe(m, m.FichierNoeuds, m.FichierArcs, nbNoeuds, nbArcs);
  if (!lu || !IntegreReseauLu(m, 0, nbNoeuds, nbArcs)) {
    VideCopieLue(m);
    m.Plateforme.BarreProgression(false, -1);
    return false;
  }
  OublieCheminsMinimaux(m);
  // The settings name the graph only once it is the one in use.
  EcritIni(m, "Général", "CheminNoeuds", m.RepertoireNoeuds);
  EcritIni(m, "Général", "FichierNoeuds", m.FichierNoeuds);
  EcritIni(m, "Général", "CheminArcs", m.RepertoireArcs);
  EcritIni(m, "Général", "FichierArcs", m.FichierArcs);

  EtablitListeModesGraphe(m);
  Appelle(s.AfficheConfigurationGraphe);

  // Without timetables the timetable valuation has nothing to work on; the
  // settings keep "Horaires" for the next graph.
  if (m.Valuation == "Horaires" && !m.HorairesPresents) {
    m.Valuation = "Temps";
    AppliqueValuation(m);
  }

  PrepareMatriceArcsMinimaux(m);

  RecenseModesPresents(m);
  AffecteModesNoeuds(m);
  DefinitOrientationArcs(m);

  int64_t heures = 0;
  for (int32_t i = 1; i <= m.NbArcs; ++i) heures += m.Arcs[i].HeureDepart + m.Arcs[i].HeureArrivee;
  m.Menus.Active("menDéveloppmentHoraire", heures != 0);
  m.Menus.Active("menOptimisationHoraire", heures != 0);

  Appelle(s.ChangeEtatEdition, std::string("Rien"));
  Appelle(s.RemplitListesNoeuds);

  ReinitialiseVue(m, autreGraphe);

  for (const char* item : kMenusGraphe) m.Menus.Active(item, true);
  m.Dialogues.Reseaux.ResOkVisible = false;
  for (const char* item : kMenusIndicateurs) m.Menus.Active(item, true);

  m.Plateforme.BarreProgression(false, -1);
  // Told once here, over the graph drawn: otherwise each computation that
  // meets these arcs would find them one by one.
  SignaleArcsDeconnectesAuChargement(m);
  return true;
}

bool AccepteFichiersGraphe(TModele& m, const std::string& noeuds, const std::string& arcs) {
  // The choosers of "Oui" propose the names of the graph being left.
  if (!ConfirmeAbandonGraphe(m, TAbandonGraphe::Chargement)) return false;
  m.FichierNoeuds = noeuds;
  m.FichierArcs = arcs;
  return true;
}

bool RemplaceGraphe(TModele& m, const std::string& noeuds, const std::string& arcs) {
  const std::string noeudsAvant = m.FichierNoeuds, arcsAvant = m.FichierArcs;
  if (!AccepteFichiersGraphe(m, noeuds, arcs)) return false;
  if (ChargeGraphe(m)) return true;
  m.FichierNoeuds = noeudsAvant;
  m.FichierArcs = arcsAvant;
  return false;
}

void InstalleCommandesChargement(TModele& m) {
  m.Commandes.Definit("ChargeGraphe", [&m] { ChargeGraphe(m); });
}

bool RechargeGraphe(TModele& m) {
  // The hierarchies remove one arc or node at a time and reload to get the
  // graph in use back, arcs in their file order: read its own files.
  int32_t nbNoeuds = 0, nbArcs = 0;
  if (!LitGraphe(m, m.FichierNoeuds, m.FichierArcs, nbNoeuds, nbArcs)) return false;
  m.FichierNoeudsEcrit = "noeud000.dat";
  m.FichierArcsEcrit = "arc000.dat";
  if (!IntegreReseauLu(m, 0, nbNoeuds, nbArcs)) {
    VideCopieLue(m);
    return false;
  }
  Appelle(m.ServicesChargement.RemplitListesNoeuds);
  if (m.Congestion) {
    Appelle(m.ServicesChargement.CalculeVitessesCongestionnees);
    PrepareMatriceArcsMinimaux(m);
  }
  return true;
}
