#include "export/sortie_dxf.h"

#include <optional>

#include "export/fichier_dxf.h"
#include "model/modele.h"

const char* const kCouleursDXF[8] = {"Rouge", "Jaune", "Vert", "Cyan", "Bleu", "Magenta", "Blanc", "Noir"};

namespace {

void Actualise(TModele& m) {
  if (m.ExportDXF.SortieDXF.Actualise) m.ExportDXF.SortieDXF.Actualise();
}

}  // namespace

void menCréeFichDXF_Click(TModele& m) {
  m.Affichage.TypeRelief = "FichierRelief3D";
  m.ExportDXF.SortieDXF.Visible = true;
  Actualise(m);
}

void SortieDXF_Coche3DFace_Click(TModele& m, bool coche) {
  TSortieDXF& s = m.ExportDXF.SortieDXF;
  s.Coche3DFace = coche;
  if (m.Relief.NbFacettesRelief == 0) {
    m.Message =
        "Attention : il est nécessaire de dessiner le relief dans VYR avec l'option 'prépare le fichier de relief 3d' "
        "avant de pouvoir exporter les facettes en DXF";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Information, "Facettes du relief");
    s.Coche3DFace = false;
  }
  Actualise(m);
}

// The group's state is read from its first option, not from the tick: the
// two may disagree, and the click always turns the group over.
void SortieDXF_CocheArcs_Click(TModele& m, bool coche) {
  TSortieDXF& s = m.ExportDXF.SortieDXF;
  s.CocheArcs = coche;
  const bool actif = !s.OptionsArcsActives;
  s.OptionsArcsActives = actif;
  s.ObjetDXFActif = actif;
  Actualise(m);
}

void SortieDXF_cochecircle_Click(TModele& m, bool coche) {
  TSortieDXF& s = m.ExportDXF.SortieDXF;
  s.cochecircle = coche;
  const bool actif = !s.OptionsCerclesActives;
  s.OptionsCerclesActives = actif;
  s.CadreRayonActif = actif;
  Actualise(m);
}

void SortieDXF_CouleurCad_DblClick(TModele& m, int ligne) {
  TSortieDXF& s = m.ExportDXF.SortieDXF;
  if (ligne < 0 || ligne > kNbLignesPlansDXF) return;
  s.LigneCouleurDXF = static_cast<int16_t>(ligne);
  s.CouleursDXFVisible = true;
  Actualise(m);
}

void CouleursDXF_CouleurCad_DblClick(TModele& m, int couleur) {
  TSortieDXF& s = m.ExportDXF.SortieDXF;
  if (couleur < 0 || couleur > 7) return;
  s.CouleurCad[s.LigneCouleurDXF] = kCouleursDXF[couleur];
  s.CouleursDXFVisible = false;
  s.Visible = true;
  Actualise(m);
}

void SortieDXF_ecritleDXF_Click(TModele& m) {
  TSortieDXF& s = m.ExportDXF.SortieDXF;
  // Names, codes and populations only label the points: without one of
  // these the drawing would hold no entity.
  if (!s.CocheArcs && !s.CocheNoeud[0] && !s.CocheNoms && !s.cochecircle && !s.Coche3DFace) {
    m.Message = "Aucun élément n'est coché (Arcs, Noeuds, Noms, Circle ou Le relief en 3DFacettes) : "
                "aucun fichier n'est écrit.";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Sortie DXF");
    return;
  }
  // A cancelled box writes nothing: the previous drawing stays as it was.
  if (!ChoisitFichierDXF(m)) return;
  TSablier sablier(m.Plateforme);
  EcritFichierDXF(m);
}

void SortieDXF_Command3D1_Click(TModele& m) {
  m.ExportDXF.SortieDXF.Visible = false;
  Actualise(m);
}
