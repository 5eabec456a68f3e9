/*
 * The "Calcul en cours" progress window: a non-modal dialog with a label, a drawn bar, a
 * percentage text and two labelled times laid out in a grid. Affiche copies each field of a
 * TFenetreCalcul into its widget and shows the window. It also paints at once whenever cadence_
 * says it is time, because long loops never return to the event loop. TBarre keeps its own clamped
 * percentage and paints it in a scaled box.
 */
#include "platform/qt/TempsDeCalcul.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

// The bar is drawn in a box 100 units wide and 34.5 high, whatever its size
// on screen.
class TempsDeCalcul::TBarre : public QWidget {
 public:
  explicit TBarre(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image1"));
    setMinimumSize(300, 24);
  }
  void FixePourcentage(double p) {
    // Out-of-range values are clamped: 130 draws as a full bar and -5 as an empty one. update()
    // only schedules the paint.
    pourcentage_ = p < 0 ? 0 : (p > 100 ? 100 : p);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // After this scale a percentage is a width in box units: on a 250-pixel-wide bar, 40 percent
    // fills 100 pixels.
    p.scale(width() / 100.0, height() / 34.5);
    p.fillRect(QRectF(0, 0, pourcentage_, 34.5), QColor(0, 0, 128));
    // The transform is reset so the grey border is drawn in pixels. The rectangle is shrunk by one
    // pixel so its right and bottom edges stay inside the widget.
    p.resetTransform();
    p.setPen(Qt::gray);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  double pourcentage_ = 0;
};

TempsDeCalcul::TempsDeCalcul(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("TempsDeCalcul"));
  setWindowTitle(QStringLiteral("Calcul en cours"));
  setModal(false);
  auto* grille = new QGridLayout(this);
  etiquette1_ = new QLabel(this);
  etiquette1_->setObjectName(QStringLiteral("Etiquette1"));
  etiquette1_->setAlignment(Qt::AlignCenter);
  image1_ = new TBarre(this);
  texte1_ = new QLabel(this);
  texte1_->setObjectName(QStringLiteral("Texte1"));
  texte1_->setAlignment(Qt::AlignCenter);
  texte1_->setStyleSheet(QStringLiteral("color: blue"));
  texte2_ = new QLabel(this);
  texte2_->setObjectName(QStringLiteral("Texte2"));
  texte3_ = new QLabel(this);
  texte3_->setObjectName(QStringLiteral("Texte3"));
  grille->addWidget(etiquette1_, 0, 0, 1, 2);
  grille->addWidget(image1_, 1, 0, 1, 2);
  grille->addWidget(texte1_, 2, 0, 1, 2);
  grille->addWidget(new QLabel(QStringLiteral("Durée totale estimée :"), this), 3, 0);
  grille->addWidget(texte2_, 3, 1);
  grille->addWidget(new QLabel(QStringLiteral("Temps écoulé :"), this), 4, 0);
  grille->addWidget(texte3_, 4, 1);
}

void TempsDeCalcul::Affiche(const TPlateforme::TFenetreCalcul& etat) {
  pourcentage_ = etat.pourcentage;
  etiquette1_->setText(QString::fromStdString(etat.etiquette));
  image1_->FixePourcentage(etat.pourcentage);
  texte1_->setText(QString::fromStdString(etat.texte1));
  texte2_->setText(QString::fromStdString(etat.dureeEstimee));
  texte3_->setText(QString::fromStdString(etat.tempsEcoule));
  show();
  // Long loops do not return to the event loop: paint now and then.
  if (cadence_.Echu()) repaint();
}
