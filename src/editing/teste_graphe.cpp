#include "editing/teste_graphe.h"

#include "display/vue.h"
#include "editing/nettoyage.h"
#include "editing/primitives_graphe.h"
#include "model/modele.h"
#include "paths/arcs_minimaux.h"
#include "model/modes_noeuds.h"
#include "platform/texte.h"

void menTestValiditéFichiers_Click(TModele& m) { Appelle(m.Eliminations.TesteGraphe.Montre); }

void btnAnnuler_Click(TModele& m) { Appelle(m.Eliminations.TesteGraphe.Masque); }

std::string TexteResultatsTest(const TModele& m) {
  const TEliminations& e = m.Eliminations;
  return "Nombre de noeuds doubles éliminés : " + StrDouble(e.NbNoeudsDoubles) +
         "\nNombre de noeuds isolés éliminés : " + StrDouble(e.NbNoeudsIsoles) +
         "\nNombre de boucles éliminées : " + StrDouble(e.NbBoucles) +
         "\nNombre d'arcs doubles éliminés : " + StrDouble(e.NbArcsDoubles) +
         "\nNombre d'arcs déconnectés éliminés : " + StrDouble(e.NbArcsDeconnectes);
}

void btnOK_Click(TModele& m) {
  Appelle(m.Eliminations.TesteGraphe.Masque);
  TesteValiditeGraphe(m, m.Eliminations.TesteGraphe);
}

void TesteValiditeGraphe(TModele& m, const TEtatTesteGraphe& t) {
  const int32_t nbNoeuds = m.NbNoeuds, nbArcs = m.NbArcs;
  if (t.chkNDbles) ElimineNoeudsDoubles(m);
  if (t.chkNIsolés) ElimineNoeudsIsoles(m);
  if (t.chkBoucles) ElimineBoucles(m);
  if (t.chkADeconnectés) SupprimeArcsDeconnectes(m);
  if (t.chkADoubles) ElimineArcsDoubles(m);
  // Screen positions stay in their slots when nodes move down: without a new
  // projection the moved nodes would be drawn and picked where their
  // neighbours were. Nothing is redrawn.
  m.OrdreNoeuds.resize(static_cast<std::size_t>(m.NbNoeuds) + 1);
  if (m.NbNoeuds != nbNoeuds)
    ProjetteNoeuds(m);
  else
    TrieNoeudsParProfondeur(m);
  RecenseModesPresents(m);
  ImplementeIndicesArcs(m);
  // A cleaning that removed something leaves a graph the files no longer hold.
  if (m.NbNoeuds != nbNoeuds || m.NbArcs != nbArcs) {
    MarqueGrapheEdite(m);
    MarqueMatArcsMinPerimee(m);
  }
  m.Message = TexteResultatsTest(m);
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Information, "Résultats du test de validité des fichiers...");
}
