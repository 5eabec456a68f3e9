// The timetable list shared by the timetable windows: what the core keeps
// is shown, what the user chooses goes back, what the refresh itself
// changes never does.
#include "ui/liste_horaires_qt.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>
#include <vector>

namespace {

TListeHoraires Lignes(std::vector<bool> choisies, int courante) {
  TListeHoraires l;
  for (std::size_t i = 0; i < choisies.size(); ++i)
    l.Lignes.push_back(TLigneHoraire{"08:0" + std::to_string(i), TCleArc{}, choisies[i]});
  l.Courante = courante;
  return l;
}

std::vector<bool> Choisies(const QListWidget& w) {
  std::vector<bool> v;
  for (int i = 0; i < w.count(); ++i) v.push_back(w.item(i)->isSelected());
  return v;
}

std::vector<bool> Drapeaux(const TListeHoraires& l) {
  std::vector<bool> v;
  for (const TLigneHoraire& ligne : l.Lignes) v.push_back(ligne.Selectionnee);
  return v;
}

TEST(ListeHorairesQt, MontreLeCoeurSansLeLuiRenvoyer) {
  struct Cas {
    std::vector<bool> choisies;
    int courante;
    int ligneCourante;
    const char* raison;
  } cas[] = {
      {{false, true, true}, 2, 2, "two lines chosen, the last current"},
      {{false, false, false}, -1, -1, "nothing chosen: no current line either"},
      {{true, false, false}, 7, -1, "a current line past the end is none"},
  };
  for (const Cas& c : cas) {
    QWidget forme;
    bool actualise = false;
    TListeHoraires coeur = Lignes(c.choisies, c.courante);
    TListeHorairesQt liste(coeur, actualise, true, false, "Liste", &forme);
    // A line the widget chose before the refresh must not reach the core.
    liste.addItem(QStringLiteral("ancienne"));
    liste.setCurrentRow(0);
    coeur = Lignes(c.choisies, c.courante);
    liste.Montre();
    ASSERT_EQ(liste.count(), 3) << c.raison;
    EXPECT_EQ(liste.item(1)->text(), QStringLiteral("08:01")) << c.raison;
    EXPECT_EQ(Choisies(liste), c.choisies) << c.raison;
    EXPECT_EQ(liste.currentRow(), c.ligneCourante) << c.raison;
    EXPECT_EQ(Drapeaux(coeur), c.choisies) << c.raison;
    EXPECT_EQ(coeur.Courante, c.courante) << c.raison;
  }
}

// The lines are kept when they did not change: a refresh keeps the items
// (and the place the user scrolled to).
TEST(ListeHorairesQt, LignesInchangeesGardees) {
  QWidget forme;
  bool actualise = false;
  TListeHoraires coeur = Lignes({false, false}, -1);
  TListeHorairesQt liste(coeur, actualise, true, false, "Liste", &forme);
  liste.Montre();
  QListWidgetItem* premiere = liste.item(0);
  coeur.Lignes[1].Selectionnee = true;
  liste.Montre();
  EXPECT_EQ(liste.item(0), premiere);
  EXPECT_TRUE(liste.item(1)->isSelected());
  coeur.Lignes[0].Texte = "09:00";
  liste.Montre();
  EXPECT_EQ(liste.item(0)->text(), QStringLiteral("09:00"));
}

TEST(ListeHorairesQt, ChoixDeLUtilisateurVersLeCoeur) {
  QWidget forme;
  bool actualise = false;
  TListeHoraires coeur = Lignes({false, false, false}, -1);
  TListeHorairesQt liste(coeur, actualise, true, false, "Liste", &forme);
  int doubleClic = -1;
  liste.DoubleClic = [&](int ligne) {
    doubleClic = ligne;
    EXPECT_EQ(coeur.Courante, ligne) << "the core knows the line before the handler runs";
  };
  liste.Montre();
  liste.setCurrentRow(1);
  liste.item(2)->setSelected(true);
  EXPECT_EQ(Drapeaux(coeur), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(coeur.Courante, 1);

  // During the form's own refresh nothing goes back.
  actualise = true;
  liste.item(0)->setSelected(true);
  EXPECT_FALSE(coeur.Lignes[0].Selectionnee);
  actualise = false;

  emit liste.itemDoubleClicked(liste.item(2));
  EXPECT_EQ(doubleClic, 2);
  EXPECT_EQ(coeur.Courante, 2);
}

// A list of one choice hands the chosen line to its handler; the current
// line moving alone (the list taking the focus) chooses nothing.
TEST(ListeHorairesQt, UnSeulChoixVaAuGestionnaire) {
  QWidget forme;
  bool actualise = false;
  TListeHoraires coeur = Lignes({false, false, false}, -1);
  TListeHorairesQt liste(coeur, actualise, false, false, "Liste", &forme);
  std::vector<int> choisies;
  liste.Choisie = [&](int ligne) { choisies.push_back(ligne); };
  liste.Montre();
  EXPECT_EQ(liste.selectionMode(), QAbstractItemView::SingleSelection);
  liste.setCurrentRow(0, QItemSelectionModel::NoUpdate);
  EXPECT_TRUE(choisies.empty());
  liste.setCurrentRow(2);
  EXPECT_EQ(choisies, std::vector<int>{2});
  EXPECT_EQ(Drapeaux(coeur), (std::vector<bool>{false, false, false})) << "the handler decides";
}

TEST(ListeHorairesQt, PanneauEnfonce) {
  QWidget forme;
  QLabel* p = NouveauPanneau("Info", &forme);
  EXPECT_EQ(p->parent(), &forme);
  EXPECT_EQ(p->objectName(), QStringLiteral("Info"));
  EXPECT_EQ(p->frameShape(), QFrame::Panel);
  EXPECT_EQ(p->frameShadow(), QFrame::Sunken);
}

}  // namespace
