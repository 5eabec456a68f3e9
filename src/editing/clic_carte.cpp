#include "editing/clic_carte.h"

#include <cmath>

#include "editing/etat_modif_noeuds.h"
#include "editing/modif_noeuds.h"
#include "model/modele.h"
#include "paths/resultats_chemins.h"
#include "platform/texte.h"
#include "timetable_paths/dialogue_chemins_horaires.h"

int32_t NoeudLePlusProche(const TModele& m, float x, float y) {
  double meilleure = 1e8;
  int32_t proche = 0;
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    const TNoeud& n = m.Noeuds[i];
    const double d = std::hypot(double(n.XEcran) - x, double(n.YEcran) - y);
    if (d < meilleure) {
      meilleure = d;
      proche = i;
    }
  }
  return proche;
}

namespace {

void CliqueEditeurNoeuds(TModele& m, TEtatModifNoeuds& e, float x, float y, int bouton, int32_t proche) {
  if (e.ListeModifiable1.Selection < 0) RemplitListesNoeuds(m, e);
  if (bouton == 1) {
    if (!e.Visible) return;
    e.ListeModifiable1.Selection = proche;
    ModifNoeuds_ListeModifiable1_Click(m, e);
    e.btnCréerNoeud = false;
  } else if (bouton == 2) {
    const TAffichage& a = m.Affichage;
    const float xMonde = static_cast<float>((x - a.AbscisseZoom) * a.CoeffZoom);
    const float yMonde = static_cast<float>((a.OrdonnéeZoom - y) * a.CoeffZoom);
    e.Texte1 = "VilleNouvelle";
    e.Texte2 = "0000000";
    e.Texte3 = "0";
    e.Texte4 = StrSimple(xMonde);
    e.Texte5 = StrSimple(yMonde);
    e.Texte6 = "0";
    e.Texte8 = "0";
    e.btnCréerNoeud = true;
    e.btnModifierNoeud = e.btnSupprimerNoeud = e.btnHoraires = false;
  }
  Appelle(e.Actualise);
}

}  // namespace

void TraiteClicCarte(TModele& m, TEtatModifNoeuds& e, float x, float y, int bouton) {
  TSablier sablier(m.Plateforme);
  const int32_t proche = NoeudLePlusProche(m, x, y);
  const TOutilsSouris& o = m.Souris;
  // The arc editor takes its own clicks once it is built; until then a
  // click in arc editing feeds nothing else.
  if (o.ModificationArcsActive) return;
  if (o.ModificationNoeudsActive) {
    CliqueEditeurNoeuds(m, e, x, y, bouton, proche);
  } else if (o.SelectionNoeudsCM) {
    if (proche > 0) {
      SelectionneNoeudCM(m, proche);
    } else {
      m.FormCM.Listes["ListeNoeudsFormatNoeudVal"] = 0;
      Appelle(m.FormCM.Services.Montre);
    }
  } else if (o.SelectionNoeudsHoraires) {
    SelectionneNoeudHoraire(m, proche);
  }
}

void RemplitListesNoeuds(TModele& m, TEtatModifNoeuds& e) {
  // The entries built once: a creation on a big graph refills every list.
  std::vector<std::string>& entrees = e.ListeModifiable1.Elements;
  entrees.assign(1, " ");
  entrees.reserve(static_cast<std::size_t>(m.NbNoeuds) + 1);
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) entrees.push_back(Gauche(TexteFixe(m.Noeuds[i].Nom, 50), 15));
  e.ListeModifiable1.Selection = -1;
  for (const char* liste : {"ListeNoeudsFormatNoeudVal", "ListeNoeudsFormatArc1", "ListeNoeudsFormatArc2",
                            "ListeNoeudsFormatArcVal"})
    m.FormCM.Listes[liste] = 0;
  Appelle(e.Actualise);
}

void FenetresEditionNoeuds(TModele& m, TEtatModifNoeuds& e, const std::string& etat) {
  if (etat == "Noeuds") {
    if (e.ListeModifiable1.Elements.empty()) RemplitListesNoeuds(m, e);
    e.btnCréerNoeud = e.btnModifierNoeud = e.btnSupprimerNoeud = e.btnHoraires = false;
    e.Visible = true;
  } else if (!m.Options.Visible) {
    // While the options dialog, opened from an editor, is on screen, the
    // editors' windows stay as they are.
    e.Visible = false;
  }
  Appelle(e.Actualise);
}

void InstalleEditeurNoeuds(TModele& m, TEtatModifNoeuds& e) {
  TOutilsSouris& o = m.Souris;
  o.TraiteClicCarte = [&m, &e](float x, float y, int bouton) { TraiteClicCarte(m, e, x, y, bouton); };
  o.MontreModifNoeuds = [&e] {
    e.Visible = true;
    Appelle(e.Actualise);
  };
  // Whatever was plugged in before goes on being run.
  auto fenetres = o.FenetresEdition;
  o.FenetresEdition = [&m, &e, fenetres](const std::string& etat) {
    Appelle(fenetres, etat);
    FenetresEditionNoeuds(m, e, etat);
  };
  auto listes = m.ServicesChargement.RemplitListesNoeuds;
  m.ServicesChargement.RemplitListesNoeuds = [&m, &e, listes] {
    Appelle(listes);
    RemplitListesNoeuds(m, e);
  };
}
