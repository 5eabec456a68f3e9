// Qt's own dialogs (file choosers, printing, page setup, message boxes) in
// French, as the rest of the program is.
#pragma once

#include <QTranslator>

// The captions of Qt's printing dialogs that the French translations Qt
// ships leave in English; every other text is left to those translations.
class TComplementsTraductionQt : public QTranslator {
  Q_OBJECT
 public:
  using QTranslator::QTranslator;
  QString translate(const char* contexte, const char* source, const char* precision = nullptr,
                    int nombre = -1) const override;
  bool isEmpty() const override { return false; }
};

// Qt's French translations, then the complements, installed in the
// application for as long as their owner lives.
void InstalleTraductionsQt(QObject& proprietaire);
