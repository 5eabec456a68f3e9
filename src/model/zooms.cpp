#include "model/zooms.h"

#include <algorithm>
#include <limits>
#include <set>

#include "editing/primitives_graphe.h"
#include "model/commandes_fichiers.h"
#include "model/lecture_graphe.h"
#include "model/modele.h"
#include "model/zooms_predefinis.h"

TEtatZooms::TEtatZooms() {
  // The inverse presets and the three first multinodal ones are offered at
  // once; the others are revealed by the handlers and the commands.
  for (int n : {3, 7, 11, 5, 12, 4}) Visible[static_cast<size_t>(n)] = true;
}

void ZoneZoom_Click(TModele& m, int n, bool coche) {
  TEtatZooms& z = m.Zooms;
  z.Coche[static_cast<size_t>(n)] = coche;
  const TZonePredefinie& p = ZonePredefinie(n);
  if (p.Type == TTypeZoom::Aucun) return;
  std::string& fichier = z.FichiersZoomPredefinis[static_cast<size_t>(n)];
  fichier = p.FichierArcs;
  ChoisitFichierArcs(m, fichier, DossierZone(m, m.AnalyseReseau.RepertoireArcsNivN1, "arcs/niv.n-1", p.SousDossier));
  if (n == 4) z.Visible[1] = true;
  if (n == 1) z.Visible[14] = true;
}

void Zooms_Ok_Click(TModele& m) {
  m.Menus.Active("menReseaux", false);
  m.Zooms.Montre = false;
}

void Zooms_Annuler_Click(TModele& m) {
  m.Zooms.ChoixZoom = "Annule";
  m.Zooms.Montre = false;
}

bool TailleGrapheAdmise(TModele& m, int64_t nbNoeuds, int64_t nbArcs, const std::string& titre) {
  // Arc end indices are 16-bit.
  const int64_t maxNoeuds = std::min<int64_t>(m.NbNoeudsMax, std::numeric_limits<int16_t>::max());
  if (nbNoeuds > maxNoeuds) {
    m.Message = "Le graphe compterait " + std::to_string(nbNoeuds) + " noeuds, plus que les " +
                std::to_string(maxNoeuds) + " admis : le graphe en cours est conservé.";
  } else if (nbArcs > m.NbArcsMax) {
    m.Message = "Le graphe compterait " + std::to_string(nbArcs) + " arcs, plus que les " +
                std::to_string(m.NbArcsMax) + " admis : le graphe en cours est conservé.";
  } else {
    return true;
  }
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, titre);
  return false;
}

namespace {

bool CopieComplete(TModele& m, int32_t nbNoeudsLus, int32_t nbArcsLus) {
  if (nbNoeudsLus >= 0 && nbArcsLus >= 0 && nbNoeudsLus < static_cast<int64_t>(m.NoeudsLus.size()) &&
      nbArcsLus < static_cast<int64_t>(m.ArcsLus.size()))
    return true;
  m.Message = "Le réseau lu ne compte pas " + std::to_string(nbNoeudsLus) + " noeuds et " +
              std::to_string(nbArcsLus) + " arcs : le graphe en cours est conservé.";
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Zoom");
  return false;
}

// Checks the size the graph would have once the listed nodes and their
// arcs are gone and the read records appended.
bool ZoomAdmis(TModele& m, const std::vector<double>& codes, int16_t nbCodes, int32_t nbNoeudsAjoutes,
               int32_t nbArcsLus) {
  const std::set<double> liste(codes.begin() + 1, codes.begin() + 1 + nbCodes);
  int64_t noeuds = 0, arcs = 0;
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) noeuds += !liste.count(m.Noeuds[i].Code);
  for (int32_t j = 1; j <= m.NbArcs; ++j)
    arcs += !liste.count(m.Arcs[j].dblCodeDe) && !liste.count(m.Arcs[j].dblCodeVers);
  return TailleGrapheAdmise(m, noeuds + nbNoeudsAjoutes, arcs + nbArcsLus, "Zoom");
}

// Steps 1 and 2 of both installers: the arcs of each code in list order,
// then the nodes of each code. Returns the node count that remains.
int32_t RetireCodes(TModele& m, const std::vector<double>& codes, int16_t nbCodes) {
  for (int16_t k = 1; k <= nbCodes; ++k) RetireArcsDuCode(m, codes[static_cast<size_t>(k)]);
  for (int16_t k = 1; k <= nbCodes; ++k) {
    const double code = codes[static_cast<size_t>(k)];
    int32_t i = 1;
    while (i <= m.NbNoeuds) {
      if (m.Noeuds[i].Code != code) {
        ++i;
      } else if (i == m.NbNoeuds) {
        --m.NbNoeuds;
        m.Noeuds.resize(m.NbNoeuds + 1);
      } else {
        SupprimeNoeud(m, i);  // the next node moved into slot i
      }
    }
  }
  return m.NbNoeuds;
}

// Orientation, relief mark, speeds, step and straight-line length stay 0
// until something computes them.
void AjouteArcLu(TArc& a, const TArc& lu, int32_t base, bool indices) {
  a = TArc{};
  a.dblCodeDe = lu.dblCodeDe;
  a.dblCodeVers = lu.dblCodeVers;
  a.Mode = lu.Mode;
  a.Longueur = lu.Longueur;
  a.Temps = lu.Temps;
  a.HeureDepart = lu.HeureDepart;
  a.HeureArrivee = lu.HeureArrivee;
  a.Jours = lu.Jours;
  a.NumeroLigne = lu.NumeroLigne;
  a.Capacite = lu.Capacite;
  a.NumeroMission = lu.NumeroMission;
  a.Texte1 = lu.Texte1;
  a.Texte2 = lu.Texte2;
  if (indices) {
    a.IndiceDe = static_cast<int16_t>(base + lu.IndiceDe);
    a.IndiceVers = static_cast<int16_t>(base + lu.IndiceVers);
  }
}

// indices: the read arcs keep their ends among the read nodes (shifted by
// the base) until all are linked again by code.
bool Installe(TModele& m, const std::vector<double>& codes, int16_t nbCodes, int32_t nbNoeudsAjoutes,
              int32_t nbArcsLus, bool indices) {
  if (!CopieComplete(m, nbNoeudsAjoutes, nbArcsLus)) return false;
  if (!ZoomAdmis(m, codes, nbCodes, nbNoeudsAjoutes, nbArcsLus)) return false;
  const int32_t base = RetireCodes(m, codes, nbCodes);
  m.NbNoeuds += nbNoeudsAjoutes;
  m.NbArcs += nbArcsLus;
  m.Noeuds.resize(m.NbNoeuds + 1);
  m.Arcs.resize(m.NbArcs + 1);
  // The drawing order starts as index order, so that it never names a node
  // that is gone; the view sorts it by depth when it is next reset.
  m.OrdreNoeuds.resize(m.NbNoeuds + 1);
  for (int32_t i = 0; i <= m.NbNoeuds; ++i) m.OrdreNoeuds[i] = static_cast<int16_t>(i);
  for (int32_t i = 1; i <= nbNoeudsAjoutes; ++i) {
    m.Noeuds[base + i] = TNoeud{};
    CopieNoeud(m.Noeuds[base + i], m.NoeudsLus[i]);
  }
  const int32_t premier = m.NbArcs - nbArcsLus;
  for (int32_t i = 1; i <= nbArcsLus; ++i) AjouteArcLu(m.Arcs[premier + i], m.ArcsLus[i], base, indices);
  // The sub-network's arcs that end outside it reach the rest of the graph
  // through their codes alone.
  ImplementeIndicesArcs(m);
  m.NoeudsLus.assign(1, TNoeud{});
  m.ArcsLus.assign(1, TArc{});
  MarqueGrapheModifie(m);
  return true;
}

}  // namespace

bool IntegreZoomMultinodal(TModele& m, int32_t nbNoeudsLus, int32_t nbArcsLus) {
  const TEtatZooms& z = m.Zooms;
  return Installe(m, z.CodesZoomMultinodal, z.NbCodesZoomMultinodal, nbNoeudsLus, nbArcsLus, true);
}

bool IntegreZoomNodalInverse(TModele& m, int32_t nbArcsLus) {
  const TEtatZooms& z = m.Zooms;
  const int32_t lus = static_cast<int32_t>(m.NoeudsLus.size()) - 1;
  // Only the first node read stands for the gathered nodes.
  return Installe(m, z.CodesZoomInverse, z.NbCodesZoomInverse, std::min(lus, 1), nbArcsLus, false);
}
