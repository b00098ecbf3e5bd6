/*
 * Holds two lists of exact type ids, filled through chained calls and searched linearly.
 * ViewManager asks both about a view's dynamic type and shows before it hides, so a class in both
 * lists gets Show and then Hide.
 */
#pragma once
// Which view classes to show and which to hide, built in one expression:
//   VisibilityOptions::New().Show(ViewTypes<A, B>()).Hide(ViewTypes<C>())
#include <algorithm>
#include <typeindex>
#include <vector>

using ViewTypeList = std::vector<std::type_index>;

template <class... Views>
ViewTypeList ViewTypes() {
  return {std::type_index(typeid(Views))...};
}

class VisibilityOptions {
 public:
  ViewTypeList viewsToShow;
  ViewTypeList viewsToHide;

  static VisibilityOptions New() { return {}; }
  VisibilityOptions& Show(ViewTypeList views) {
    // Replaces the list: a second Show call drops the types of the first.
    viewsToShow = std::move(views);
    return *this;
  }
  VisibilityOptions& Hide(ViewTypeList views) {
    viewsToHide = std::move(views);
    return *this;
  }
  bool ViewsToShowContains(std::type_index type) const { return Contains(viewsToShow, type); }
  bool ViewsToHideContains(std::type_index type) const { return Contains(viewsToHide, type); }

 private:
  static bool Contains(const ViewTypeList& list, std::type_index type) {
    return std::find(list.begin(), list.end(), type) != list.end();
  }
};
