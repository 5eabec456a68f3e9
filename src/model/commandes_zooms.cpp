/*
 * Runs the three zoom commands. Each command shows the Zooms dialog on one frame and asks before
 * giving up the current graph. Then, for every ticked preset in a fixed order, it reads that
 * preset's node and arc files into the read copy within size limits, checks that the graph holds
 * the nodes the preset concerns, and splices the copy into the graph. The read copy
 * NoeudsLus/ArcsLus is shared: it is emptied after each preset, and the written file names are set
 * each time, so each preset works on the graph that the previous one left. A TPassage collects
 * whether anything changed and why presets were left out, and Termine then rebuilds the derived
 * state and reports the refusals in a single message.
 */
#include "model/commandes_zooms.h"

#include <string>
#include <vector>

#include "model/graphe.h"
#include "model/lecture_graphe.h"
#include "model/chargement.h"
#include "model/modele.h"
#include "model/modes_noeuds.h"
#include "model/sortie.h"
#include "model/zooms.h"
#include "model/zooms_predefinis.h"
#include "paths/arcs_minimaux.h"
#include "paths/oubli_chemins.h"

namespace {

// These node and arc limits are passed to every preset's read, so a zoom file larger than this is
// not loaded.
constexpr int32_t kNbNoeudsZoomMax = 1000;
constexpr int32_t kNbArcsZoomMax = 10000;

// Processing order of each frame.
constexpr int kMultinodaux[] = {5, 12, 4, 1, 14};
// The nodal presets, also made visible when multinodal preset 5 or 12 is processed.
constexpr int kNodaux[] = {2, 6, 10};
constexpr int kInverses[] = {3, 7, 11};

enum class TCadre { Nodal, NodalInverse, Multinodal };

// One run of a command: what it spliced and what it had to leave out.
struct TPassage {
  // Set once any preset has been spliced in. Only then does Termine forget paths and rebuild
  // modes, coordinates and order.
  bool Modifie = false;
  // One line per preset left out. These are shown together after all presets have been tried.
  std::vector<std::string> Ecartes;
};

// Preset numbers index the tick table directly, with no shift.
bool Coche(const TModele& m, int n) { return m.Zooms.Coche[static_cast<size_t>(n)]; }
int JeuChoisi(const TModele& m) { return m.ZekOp.JeuDonnees; }

bool MontreZooms(TModele& m, TCadre cadre) {
  TEtatZooms& z = m.Zooms;
  // ChoixZoom is reset to a blank before the dialog. The command goes on only when the dialog
  // leaves it at that blank, and any other value stops it.
  z.ChoixZoom = " ";
  z.NodalVisible = cadre == TCadre::Nodal;
  z.NodalInverseVisible = cadre == TCadre::NodalInverse;
  z.MultinodalVisible = cadre == TCadre::Multinodal;
  // The regional set offers "&Nodal..." on its own: its three areas must be
  // there to tick.
  if (cadre == TCadre::Nodal && JeuChoisi(m) == 6)
    for (int n : kNodaux) z.Visible[static_cast<size_t>(n)] = true;
  z.Montre = true;
  // With no modal hook installed, nothing is shown, ChoixZoom keeps its blank and the command goes
  // on.
  if (z.MontreModal) z.MontreModal();
  z.Montre = false;
  return z.ChoixZoom == " ";
}

std::string Nom(int n) { return std::string("« ") + ZonePredefinie(n).Libelle + " »"; }

// The preset's files read into the copy as read. A cancelled arc-file
// choice reads nothing: the preset is named in the final message.
bool LitZone(TModele& m, int n, const std::string& fichierNoeuds, int32_t& nbNoeuds, int32_t& nbArcs,
             TPassage& p) {
  // The arc file for preset n comes from its slot in FichiersZoomPredefinis. An empty slot is
  // reported and nothing is read.
  const std::string& arcs = m.Zooms.FichiersZoomPredefinis[static_cast<size_t>(n)];
  if (arcs.empty()) {
    p.Ecartes.push_back(Nom(n) + " : aucun fichier d'arcs n'a été choisi.");
    return false;
  }
  // The zoom's arcs do not say what the whole graph carries.
  const bool horaires = m.HorairesPresents;
  const bool lu = LitGrapheLimite(m, fichierNoeuds, arcs, kNbNoeudsZoomMax, kNbArcsZoomMax, nbNoeuds, nbArcs);
  // The graph keeps its timetable flag if it had one before. It gains the flag only from a read
  // that succeeded and found timetables.
  m.HorairesPresents = horaires || (lu && m.HorairesPresents);
  return lu;
}

void VideCopieLueZoom(TModele& m) {
  // One empty record is kept in slot 0, because the node and arc arrays are 1-based.
  m.NoeudsLus.assign(1, TNoeud{});
  m.ArcsLus.assign(1, TArc{});
}

bool ContientUnCode(const TModele& m, const std::vector<double>& codes, int16_t nb) {
  // The codes are read from index 1 to nb. If nb is 0 or less, the function gives false.
  for (int16_t k = 1; k <= nb; ++k)
    if (ExisteNoeud(m, codes[static_cast<size_t>(k)])) return true;
  return false;
}

void NomsEcrits(TModele& m, const char* noeuds, const char* arcs) {
  m.FichierNoeudsEcrit = m.RepertoireTravail + "/" + noeuds;
  m.FichierArcsEcrit = m.RepertoireTravail + "/" + arcs;
}

std::string FichierNoeudsZone(const TModele& m, int n) {
  const TZonePredefinie& z = ZonePredefinie(n);
  const TAnalyseReseau& a = m.AnalyseReseau;
  // A nodal preset under FormatFich93 takes its node file from the town folder, using the preset's
  // 1993 name.
  if (z.Type == TTypeZoom::Nodal && m.ZekOp.FormatFich93)
    return DossierZone(m, a.RepertoireVillesNivN1, "vil/niv.n-1", "") + "/" + z.FichierNoeuds93;
  return DossierZone(m, a.RepertoireNoeudsNivN1, "noeuds/niv.n-1", z.SousDossier) + "/" + z.FichierNoeuds;
}

// The multinodal preset n, when its condition holds, spliced.
void ZoomMultinodal(TModele& m, int n, TPassage& p) {
  int32_t nbNoeuds = 0, nbArcs = 0;
  if (LitZone(m, n, FichierNoeudsZone(m, n), nbNoeuds, nbArcs, p)) {
    DefinitNoeudsZone(m, n);
    // Preset 5 needs data set 1, preset 1 needs box 4 ticked, and preset 14 needs box 1 ticked.
    // Every other multinodal preset (12 or 4) needs data set 4.
    const bool condition = n == 5    ? JeuChoisi(m) == 1
                           : n == 1  ? Coche(m, 4)
                           : n == 14 ? Coche(m, 1)
                                     : JeuChoisi(m) == 4;
    TEtatZooms& z = m.Zooms;
    // When the condition fails, nothing is spliced and nothing is reported. Only a graph that
    // lacks every code is reported.
    if (condition && !ContientUnCode(m, z.CodesZoomMultinodal, z.NbCodesZoomMultinodal)) {
      p.Ecartes.push_back(Nom(n) + " : le graphe ne contient aucun des noeuds que ce zoom remplace.");
    } else if (condition && IntegreZoomMultinodal(m, nbNoeuds, nbArcs)) {
      ++m.ConfigurationGraphe.NbZoomsMultinodaux;
      m.ConfigurationGraphe.NiveauGraphe = static_cast<int16_t>(ZonePredefinie(n).Niveau);
      p.Modifie = true;
    }
    // The read copy is emptied and the written names are set after every successful read, whether
    // or not it was spliced.
    VideCopieLueZoom(m);
    NomsEcrits(m, "nMulti00.dat", "aMulti00.dat");
  }
  // Presets 5 and 12 enable the nodal menu and show the nodal areas even when their files could
  // not be read.
  if (n == 5 || n == 12) {
    m.Menus.Active("menNodal", true);
    for (int nodal : kNodaux) m.Zooms.Visible[static_cast<size_t>(nodal)] = true;
  }
}

void ZoomNodal(TModele& m, int n, TPassage& p) {
  int32_t nbNoeuds = 0, nbArcs = 0;
  if (!LitZone(m, n, FichierNoeudsZone(m, n), nbNoeuds, nbArcs, p)) return;
  const double code = ZonePredefinie(n).CodeNodal;
  TConfigurationGraphe& c = m.ConfigurationGraphe;
  if (!ExisteNoeud(m, code)) {
    p.Ecartes.push_back(Nom(n) + " : le graphe ne contient pas le noeud que ce zoom remplace.");
  } else {
    int32_t restants = 0;
    // This counts the arcs that do not touch the replaced node. For example, with 100 nodes and
    // 300 arcs, of which 12 touch the code, a zoom of 8 nodes and 20 arcs is checked as 107 nodes
    // and 308 arcs.
    for (int32_t j = 1; j <= m.NbArcs; ++j) restants += m.Arcs[j].dblCodeDe != code && m.Arcs[j].dblCodeVers != code;
    if (TailleGrapheAdmise(m, m.NbNoeuds - 1 + nbNoeuds, restants + nbArcs, "Zoom") &&
        IntegreReseauLu(m, code, nbNoeuds, nbArcs)) {
      ++c.NbZoomsNodaux;
      const bool jeu6 = JeuChoisi(m) == 6;
      // The level depends on the data set and on box 12. Presets 2 and 10 give level 2 under data
      // set 6, and level 3 when box 12 is ticked under another data set. Preset 6 always gives
      // level 2.
      if (n == 2) c.NiveauGraphe = jeu6 || !Coche(m, 12) ? 2 : 3;
      if (n == 6) c.NiveauGraphe = 2;
      if (n == 10 && (jeu6 || Coche(m, 12))) c.NiveauGraphe = jeu6 ? 2 : 3;
      p.Modifie = true;
    }
  }
  VideCopieLueZoom(m);
  NomsEcrits(m, "n-1n000.dat", "n-1od000.dat");
}

void ZoomInverse(TModele& m, int n, TPassage& p) {
  int32_t nbNoeuds = 0, nbArcs = 0;
  if (!LitZone(m, n, FichierNoeudsZone(m, n), nbNoeuds, nbArcs, p)) return;
  DefinitNoeudsZone(m, n);
  TEtatZooms& z = m.Zooms;
  // Only data set 7 splices an inverse zoom. Under any other data set the files are read and then
  // dropped without a message.
  if (JeuChoisi(m) == 7) {
    if (!ContientUnCode(m, z.CodesZoomInverse, z.NbCodesZoomInverse)) {
      p.Ecartes.push_back(Nom(n) + " : le graphe ne contient aucun des noeuds que ce zoom regroupe.");
    } else if (IntegreZoomNodalInverse(m, nbArcs)) {
      m.ConfigurationGraphe.NiveauGraphe = 2;
      p.Modifie = true;
    }
  }
  VideCopieLueZoom(m);
  NomsEcrits(m, "nNodal00.dat", "aNodal00.dat");
}

// What a load does after installing, but nothing drawn: the new graph
// shows at the next redraw.
void Termine(TModele& m, const TPassage& p) {
  const TServicesChargement& s = m.ServicesChargement;
  // Paths are forgotten and modes are recounted only after a change. Mode lists, the configuration
  // display and the minimal-arc matrix are always redone.
  if (p.Modifie) {
    OublieCheminsMinimaux(m);
    RecenseModesPresents(m);
  }
  EtablitListeModesGraphe(m);
  Appelle(s.AfficheConfigurationGraphe);
  PrepareMatriceArcsMinimaux(m);
  if (p.Modifie) {
    // Node modes and arc orientation come before the node lists, screen coordinates, rotations and
    // depth sort, in that order.
    AffecteModesNoeuds(m);
    DefinitOrientationArcs(m);
    Appelle(s.RemplitListesNoeuds);
    Appelle(s.CalculeCoordonneesEcran);
    Appelle(s.AppliqueRotationHorizontale);
    Appelle(s.AppliqueRotationVerticale);
    Appelle(s.TrieNoeudsParProfondeur);
  }
  if (p.Ecartes.empty()) return;
  m.Message = "Zooms non effectués :";
  // Each refused preset gets its own line in the message, separated by "\r".
  for (const std::string& e : p.Ecartes) m.Message += "\r" + e;
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Zoom");
}

}  // namespace

void menMultinodal_Click(TModele& m) {
  if (!MontreZooms(m, TCadre::Multinodal)) return;
  if (!ConfirmeAbandonGraphe(m, TAbandonGraphe::Chargement)) return;
  // The hourglass stays up until this function returns, after Termine.
  TSablier sablier(m.Plateforme);
  TPassage p;
  // The presets are processed in the kMultinodaux order, not in their numeric order.
  for (int n : kMultinodaux)
    if (Coche(m, n)) ZoomMultinodal(m, n, p);
  Termine(m, p);
}

void menNodal_Click(TModele& m) {
  if (!MontreZooms(m, TCadre::Nodal)) return;
  if (!ConfirmeAbandonGraphe(m, TAbandonGraphe::Chargement)) return;
  TPassage p;
  for (int n : kNodaux)
    if (Coche(m, n)) ZoomNodal(m, n, p);
  Termine(m, p);
}

void menNodalInv_Click(TModele& m) {
  if (!MontreZooms(m, TCadre::NodalInverse)) return;
  if (!ConfirmeAbandonGraphe(m, TAbandonGraphe::Chargement)) return;
  TPassage p;
  for (int n : kInverses)
    if (Coche(m, n)) ZoomInverse(m, n, p);
  Termine(m, p);
}

void InstalleCommandesZooms(TModele& m) {
  m.Commandes.Definit("menNodal", [&m] { menNodal_Click(m); });
  m.Commandes.Definit("menNodalInv", [&m] { menNodalInv_Click(m); });
  m.Commandes.Definit("menMultinodal", [&m] { menMultinodal_Click(m); });
}
