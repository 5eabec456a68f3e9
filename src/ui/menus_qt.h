// A menu bar built from a menu tree of the core: every item's action named
// after its control, a click on an item without sub-items handed on by name.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "display/menus_vyrzek.h"

class QAction;
class QMenuBar;

std::map<std::string, QAction*> ConstruitBarreMenus(QMenuBar* barre, const std::vector<TElementMenu>& arbre,
                                                    const std::function<void(const std::string&)>& clic);
