// A combo box showing a list the core keeps: refilled only when the entries
// differ, so that the text typed or the entry chosen is not lost to a
// refresh that changes nothing.
#pragma once

#include <QComboBox>
#include <QStringList>
#include <string>
#include <vector>

inline void MontreElements(QComboBox* boite, const std::vector<std::string>& elements) {
  QStringList voulus;
  for (const auto& e : elements) voulus << QString::fromStdString(e);
  QStringList presents;
  for (int i = 0; i < boite->count(); ++i) presents << boite->itemText(i);
  if (voulus == presents) return;
  boite->clear();
  boite->addItems(voulus);
}
