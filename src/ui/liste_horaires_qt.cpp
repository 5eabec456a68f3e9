#include "ui/liste_horaires_qt.h"

#include <QFont>
#include <QLabel>

TListeHorairesQt::TListeHorairesQt(TListeHoraires& liste, const bool& actualise, bool plusieurs, bool gras,
                                   const char* nom, QWidget* parent)
    : QListWidget(parent), liste_(liste), actualise_(actualise), plusieurs_(plusieurs) {
  setObjectName(QString::fromUtf8(nom));
  setSelectionMode(plusieurs ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  // Only the family is set unless asked: the rest follows the form's font.
  QFont fixe(QStringLiteral("Monospace"));
  fixe.setStyleHint(QFont::TypeWriter);
  if (gras) fixe.setBold(true);
  setFont(fixe);

  connect(this, &QListWidget::itemSelectionChanged, this, [this] { PrendChoix(); });
  // In a list of one choice the current line alone moves when the list
  // takes the focus, which chooses nothing; where several are chosen the
  // core keeps the current line too.
  if (plusieurs) connect(this, &QListWidget::currentRowChanged, this, [this] { PrendChoix(); });
  connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (montre_ || actualise_) return;
    const int ligne = row(item);
    if (plusieurs_) {
      PrendChoix();
      liste_.Courante = ligne;
    }
    if (DoubleClic) DoubleClic(ligne);
  });
}

void TListeHorairesQt::Montre() {
  montre_ = true;
  const std::vector<TLigneHoraire>& lignes = liste_.Lignes;
  bool memes = count() == static_cast<int>(lignes.size());
  for (int i = 0; memes && i < count(); ++i)
    memes = item(i)->text() == QString::fromStdString(lignes[static_cast<std::size_t>(i)].Texte);
  if (!memes) {
    clear();
    for (const TLigneHoraire& l : lignes) addItem(QString::fromStdString(l.Texte));
  }
  for (int i = 0; i < count(); ++i) item(i)->setSelected(lignes[static_cast<std::size_t>(i)].Selectionnee);
  const int courante = liste_.Courante >= 0 && liste_.Courante < count() ? liste_.Courante : -1;
  setCurrentRow(courante, QItemSelectionModel::NoUpdate);
  montre_ = false;
}

void TListeHorairesQt::PrendChoix() {
  if (montre_ || actualise_) return;
  if (plusieurs_) {
    for (int i = 0; i < count() && i < static_cast<int>(liste_.Lignes.size()); ++i)
      liste_.Lignes[static_cast<std::size_t>(i)].Selectionnee = item(i)->isSelected();
    liste_.Courante = currentRow();
    return;
  }
  // The chosen line, not the current one: a key or a click may select
  // before it moves the current line.
  const QList<QListWidgetItem*> choisies = selectedItems();
  if (!choisies.isEmpty() && Choisie) Choisie(row(choisies.front()));
}

QLabel* NouveauPanneau(const char* nom, QWidget* parent) {
  auto* panneau = new QLabel(parent);
  panneau->setObjectName(QString::fromUtf8(nom));
  panneau->setFrameShape(QFrame::Panel);
  panneau->setFrameShadow(QFrame::Sunken);
  return panneau;
}
