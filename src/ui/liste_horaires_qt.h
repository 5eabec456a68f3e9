// A timetable list of the core shown in a list widget: its lines, and the
// lines chosen, both ways.
#pragma once

#include <QListWidget>

#include "timetables/etat_horaires.h"

// The widget takes the core's lines, rewritten only when they changed.
inline void MontreListeHoraires(QListWidget& widget, const TListeHoraires& liste) {
  const std::vector<TLigneHoraire>& lignes = liste.Lignes;
  bool memes = widget.count() == static_cast<int>(lignes.size());
  for (int i = 0; memes && i < widget.count(); ++i)
    memes = widget.item(i)->text() == QString::fromStdString(lignes[static_cast<std::size_t>(i)].Texte);
  if (!memes) {
    widget.clear();
    for (const TLigneHoraire& l : lignes) widget.addItem(QString::fromStdString(l.Texte));
  }
  for (int i = 0; i < widget.count(); ++i) widget.item(i)->setSelected(lignes[static_cast<std::size_t>(i)].Selectionnee);
  if (liste.Courante >= 0 && liste.Courante < widget.count())
    widget.setCurrentRow(liste.Courante, QItemSelectionModel::NoUpdate);
}

// The user's choice of lines back into the core.
inline void PrendSelectionHoraires(const QListWidget& widget, TListeHoraires& liste) {
  for (int i = 0; i < widget.count() && i < static_cast<int>(liste.Lignes.size()); ++i)
    liste.Lignes[static_cast<std::size_t>(i)].Selectionnee = widget.item(i)->isSelected();
  liste.Courante = widget.currentRow();
}
