// The installer of the copy as read and the valuation's menus.
#include <limits>
#include <new>
#include <string>

#include "editing/primitives_graphe.h"
#include "model/chargement.h"
#include "model/fichiers.h"
#include "model/graphe.h"
#include "model/lecture_graphe.h"
#include "model/modele.h"

namespace {

// Arc end indices are 16-bit.
constexpr int32_t kNbNoeudsIndexables = std::numeric_limits<int16_t>::max();

const char* const kValuations[] = {"Distance", "Temps", "Distance2Temps", "Horaires", "JoursEtHeures"};

const char* const kMenusHoraires[] = {"menHoraireContrainteDépart", "menHoraireContrainteArrivée",
                                      "menCheminsSurIntervalleHoraire", "menTMSurIntervalleHoraire", "menCMHoraires"};


// Etape and DistanceEuclidienne are derived later by the Parts that use them.
void CopieArc(TArc& a, const TArc& lu, int32_t base) {
  a.dblCodeDe = lu.dblCodeDe;
  a.dblCodeVers = lu.dblCodeVers;
  a.Mode = lu.Mode;
  a.Longueur = lu.Longueur;
  a.Temps = lu.Temps;
  a.Retenu = lu.Retenu;
  a.HeureDepart = lu.HeureDepart;
  a.HeureArrivee = lu.HeureArrivee;
  a.Jours = lu.Jours;
  a.NumeroLigne = lu.NumeroLigne;
  a.Capacite = lu.Capacite;
  a.Vitesse = lu.Vitesse;
  a.VitesseMax = lu.VitesseMax;
  a.NumeroMission = lu.NumeroMission;
  a.IndiceDe = static_cast<int16_t>(lu.IndiceDe != 0 ? base + lu.IndiceDe : 0);
  a.IndiceVers = static_cast<int16_t>(lu.IndiceVers != 0 ? base + lu.IndiceVers : 0);
  a.Texte1 = lu.Texte1;
  a.Texte2 = lu.Texte2;
  a.Oriente = lu.Oriente;
  a.ErreurHoraire = lu.ErreurHoraire;
}

// Removes every arc with the code at an end, then the first node with the
// code. Returns the node count that remains.
int32_t RetireNoeudEtSesArcs(TModele& m, double code) {
  RetireArcsDuCode(m, code);
  for (int32_t k = 1; k <= m.NbNoeuds; ++k) {
    if (m.Noeuds[k].Code != code) continue;
    if (k == m.NbNoeuds) {
      --m.NbNoeuds;
      m.Noeuds.resize(m.NbNoeuds + 1);
    } else {
      SupprimeNoeud(m, k);
    }
    break;
  }
  return m.NbNoeuds;
}

bool CopieLueInstallable(TModele& m, double code, int32_t nbNoeudsLus, int32_t nbArcsLus) {
  const bool complete = nbNoeudsLus >= 0 && nbArcsLus >= 0 && nbNoeudsLus < static_cast<int64_t>(m.NoeudsLus.size()) &&
                        nbArcsLus < static_cast<int64_t>(m.ArcsLus.size());
  if (!complete) {
    m.Message = "Le réseau lu ne compte pas " + std::to_string(nbNoeudsLus) + " noeuds et " +
                std::to_string(nbArcsLus) + " arcs : le graphe en cours est conservé.";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Chargement du graphe");
    return false;
  }
  const int64_t restants = code == 0 ? 0 : m.NbNoeuds - (ExisteNoeud(m, code) ? 1 : 0);
  const int64_t total = restants + nbNoeudsLus;
  if (total > kNbNoeudsIndexables) {
    m.Message = "Le graphe compterait plus de " + std::to_string(kNbNoeudsIndexables) +
                " noeuds : le graphe en cours est conservé.";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Chargement du graphe");
    return false;
  }
  return true;
}

}  // namespace

void CopieNoeud(TNoeud& n, const TNoeud& lu) {
  n.Nom = lu.Nom;
  n.Population = lu.Population;
  n.X = lu.X;
  n.Y = lu.Y;
  n.Z = lu.Z;
  n.Code = lu.Code;
}

void RetireArcsDuCode(TModele& m, double code) {
  int32_t j = 1;
  while (j <= m.NbArcs) {
    const TArc& a = m.Arcs[j];
    if (a.dblCodeDe != code && a.dblCodeVers != code) {
      ++j;
    } else if (j == m.NbArcs) {
      --m.NbArcs;
      m.Arcs.resize(m.NbArcs + 1);
    } else {
      SupprimeArc(m, j);  // slot j now holds the former last arc: examine it again
    }
  }
}

bool IntegreReseauLu(TModele& m, double code, int32_t nbNoeudsLus, int32_t nbArcsLus) {
  if (!CopieLueInstallable(m, code, nbNoeudsLus, nbArcsLus)) return false;
  // Room for the largest result before anything changes, so that a lack of
  // memory leaves the graph in use whole.
  const std::string* fichier = &m.FichierNoeuds;
  try {
    const auto ajout = [code](int32_t enPlace, int32_t lus) {
      return (code != 0 ? static_cast<std::size_t>(enPlace) : 0) + static_cast<std::size_t>(lus) + 1;
    };
    m.Noeuds.reserve(ajout(m.NbNoeuds, nbNoeudsLus));
    m.OrdreNoeuds.reserve(ajout(m.NbNoeuds, nbNoeudsLus));
    fichier = &m.FichierArcs;
    m.Arcs.reserve(ajout(m.NbArcs, nbArcsLus));
  } catch (const std::bad_alloc&) {
    SignaleMemoireInsuffisante(m, *fichier);
    return false;
  }

  int32_t base = 0;
  if (code != 0) {
    base = RetireNoeudEtSesArcs(m, code);
    m.NbNoeuds = base + nbNoeudsLus;
    m.NbArcs += nbArcsLus;
  } else {
    m.NbNoeuds = nbNoeudsLus;
    m.NbArcs = nbArcsLus;
  }
  m.Noeuds.resize(m.NbNoeuds + 1);
  m.Arcs.resize(m.NbArcs + 1);
  // The drawing order starts as index order, so that it never names a node
  // that is gone; the view sorts it by depth when it is next reset.
  m.OrdreNoeuds.resize(m.NbNoeuds + 1);
  for (int32_t i = 0; i <= m.NbNoeuds; ++i) m.OrdreNoeuds[i] = static_cast<int16_t>(i);

  for (int32_t i = 1; i <= nbNoeudsLus; ++i) CopieNoeud(m.Noeuds[base + i], m.NoeudsLus[i]);
  const int32_t premierArc = m.NbArcs - nbArcsLus;
  for (int32_t i = 1; i <= nbArcsLus; ++i) CopieArc(m.Arcs[premierArc + i], m.ArcsLus[i], base);

  // With a base the read network's indices only reach its own nodes: every
  // arc is linked again by code, which also joins the two networks.
  if (base != 0) ImplementeIndicesArcs(m);

  auto& editeur = m.Dialogues.ModifArcs;
  if (editeur.AjoutFichierArcsEnCours) {
    editeur.Height = kHauteurModifArcsAjoutFichiers;
  } else if (editeur.Height != kHauteurModifArcs) {
    editeur.Height = kHauteurModifArcs;
    editeur.ListeFichArcs.Vide();
  }

  m.NoeudsLus.assign(1, TNoeud{});
  m.ArcsLus.assign(1, TArc{});
  MarqueGrapheModifie(m);
  // A graph read whole is the one its files hold: edits made before it are gone.
  if (code == 0) m.GrapheAEnregistrer = false;

  AfficheTailleGraphe(m);
  return true;
}

void AfficheTailleGraphe(TModele& m) {
  m.Plateforme.TextePanneau(1, std::to_string(m.NbNoeuds) + " noeuds (" + m.FichierNoeuds + ")  ");
  m.Plateforme.TextePanneau(2, std::to_string(m.NbArcs) + " arcs (" + m.FichierArcs + ")  ");
}

void AppliqueValuation(TModele& m) {
  m.ArcsDeveloppesSepares = false;
  const std::string& v = m.Valuation;
  bool connue = false;
  for (const char* valuation : kValuations) connue = connue || v == valuation;
  if (!connue) return;

  // The five buttons form one group: selecting one clears the others.
  TOptions& o = m.Options;
  o.Distance = v == "Distance";
  o.Temps = v == "Temps";
  o.Dist2Tps = v == "Distance2Temps";
  o.ChapHeur = v == "Horaires";
  o.ChapHeurJour = v == "JoursEtHeures";
  if (v == "Distance") m.Menus.Active("menConnexionsNodales", false);
  if (v == "Temps") m.Menus.Active("menConnexions", true);
  const bool horaires = v == "Horaires";
  for (const char* item : kMenusHoraires) m.Menus.Montre(item, horaires);
  m.Menus.Montre("menUneFois", !horaires);
}
