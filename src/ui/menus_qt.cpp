/*
 * Builds a Qt menu bar from the core's flat list of items. Each sub-menu must come before its
 * children, because a child finds its parent menu by name in the map that the loop fills as it
 * goes. The action of every item, keyed by the item's name, is returned.
 */
#include "ui/menus_qt.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

std::map<std::string, QAction*> ConstruitBarreMenus(QMenuBar* barre, const std::vector<TElementMenu>& arbre,
                                                    const std::function<void(const std::string&)>& clic) {
  auto q = [](const std::string& s) { return QString::fromStdString(s); };
  std::map<std::string, QAction*> actions;
  std::map<std::string, QMenu*> menus;
  for (const TElementMenu& e : arbre) {
    QMenu* parent = e.Parent.empty() ? nullptr : menus.at(e.Parent);
    QAction* a = nullptr;
    if (e.SousMenu) {
      QMenu* sous = parent ? parent->addMenu(q(e.Caption)) : barre->addMenu(q(e.Caption));
      sous->setObjectName(q(e.Nom));
      menus[e.Nom] = sous;
      a = sous->menuAction();
    } else if (e.EstSeparateur()) {
      a = parent->addSeparator();
    } else {
      a = parent ? parent->addAction(q(e.Caption)) : barre->addAction(q(e.Caption));
      if (!e.Touche.empty()) a->setShortcut(QKeySequence::fromString(q(e.Touche)));
      // The name and the callback are captured by copy, so a click still reports the item's name
      // after the list of items is gone.
      QObject::connect(a, &QAction::triggered, barre, [clic, nom = e.Nom] { clic(nom); });
    }
    a->setObjectName(q(e.Nom));
    actions[e.Nom] = a;
  }
  return actions;
}
