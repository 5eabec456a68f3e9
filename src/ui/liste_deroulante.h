// A drop-down list filled from the entries the core keeps, again only when
// they changed: a node list of 15000 entries is not rebuilt at each refresh.
#pragma once

#include <QComboBox>
#include <QStringList>
#include <string>
#include <vector>

inline void RemplitListeDeroulante(QComboBox* liste, std::vector<std::string>& affichees,
                                   const std::vector<std::string>& elements) {
  if (elements == affichees) return;
  affichees = elements;
  liste->clear();
  QStringList entrees;
  entrees.reserve(static_cast<int>(elements.size()));
  for (const std::string& s : elements) entrees << QString::fromStdString(s);
  liste->addItems(entrees);
}
