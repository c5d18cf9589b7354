/*
 * Decides which of several competing views may be seen: those that share the highest order are
 * shown and the ones below are hidden. All of them sit in one shared stack, sorted from the top
 * down. AddView and RemoveView change the stack, and Refresh tells the views the result through
 * OnVisibilityChanged. Scene objects join directly, external links through a wrapper. Callbacks
 * may change the stack again, so the code here must not rely on it staying the same across one.
 */
#include "framework/ui/OrderedViews.h"

#include <map>

#include "engine/core/Service.h"
#include "framework/utilities/InterfaceRef.h"
#include "framework/utilities/Utils.h"

namespace ZUB {

using namespace engine;

namespace {

struct ViewNode {
    InterfaceRef<IOrderedView> value;
    int order;
};

struct ViewStack {
    std::vector<ViewNode>::iterator Find(const IOrderedView* view) {
        // Every lookup first drops nodes whose view is gone. That can move the others, so an
        // iterator from before a lookup must not be used after it.
        std::erase_if(nodes, [](const ViewNode& node) { return !node.value.Get(); });
        return std::ranges::find_if(nodes, [=](const ViewNode& node) { return node.value == view; });
    }

    bool Holds(const IOrderedView* view) {
        const auto node = Find(view);
        return node != nodes.end();
    }

    /// Top first; among equal orders, the newer first.
    std::vector<ViewNode> nodes;
    bool global_visible = true;
};

// Lets an IExternalLinkView take part in the stack. It keeps a plain reference, so the link has to
// be deleted before the view is destroyed.
class ExternalLinkOrderedView final : public Tracked, public IOrderedView {
public:
    explicit ExternalLinkOrderedView(IExternalLinkView& view) : view(view) {}
    void OnVisibilityChanged(bool visible) override { view.Show(visible); }

private:
    IExternalLinkView& view;
};

struct ExternalLinks {
    // A map keeps its elements in place as others come and go, which the stack relies on, since it
    // refers to the wrappers themselves.
    std::map<const IExternalLinkView*, ExternalLinkOrderedView> wrappers;
};

}  // namespace

void OrderedViewsManager::AddView(IOrderedView* view, int order) {
    if (!view) return Log::Error("Ordered Views: You trying add is NULL");
    auto& stack = Service<ViewStack>();
    auto& nodes = stack.nodes;
    // Comes before the test for an empty stack, because the lookup also clears out dead nodes.
    const auto existing = stack.Find(view);
    if (nodes.empty()) {
        nodes.push_back({InterfaceRef(*view), order == 0 ? 1 : order});
        return Refresh(false);
    }

    const int top = nodes.front().order;
    // Order 0 asks for a place above everything: with a top of 5 it becomes 6. Order -1 becomes 1,
    // and other values are taken as they are.
    const int wanted = order == -1 ? 1 : order == 0 ? top + 1 : order;
    if (existing != nodes.end()) {
        // Without the second test, a view already on top that is added again with order 0 would
        // climb by one each time.
        if (existing->order == wanted || (order == 0 && existing->order == top)) return;
        RemoveView(view);
        return AddView(view, order);
    }

    // Goes in front of the first node that is not higher. Adding order 3 to 6, 3, 1 puts it
    // between the 6 and the older 3.
    nodes.insert(std::ranges::find_if(nodes, [=](const ViewNode& node) { return node.order <= wanted; }),
                 {InterfaceRef(*view), wanted});
    if (wanted >= top) return Refresh(true);
    Log::Info(fmt::format(
        "Ordered Views: You added new View with low order and call hide. Your order: {} < top order: {}",
        wanted, top));
    view->OnVisibilityChanged(false);
}

void OrderedViewsManager::RemoveView(const IOrderedView* view) {
    if (!view) return Log::Error("Ordered Views: You trying remove is NULL view");
    auto& stack = Service<ViewStack>();
    const auto node = stack.Find(view);
    if (node == stack.nodes.end()) return;
    const bool wasTop = node == stack.nodes.begin();
    stack.nodes.erase(node);
    // Removing a lower view changes nothing for the view on top, so no one is told.
    if (wasTop) Refresh(true);
}

void OrderedViewsManager::SetVisibility(bool visible) {
    if (std::exchange(Service<ViewStack>().global_visible, visible) != visible) Refresh(false);
}

// A simple refresh stops after the two highest orders, since a change at the top affects just
// those. With orders 7, 7, 4, 1 both 7s are shown, the 4 is hidden and the 1 is not called. While
// everything is hidden globally, the walk goes through to the end.
void OrderedViewsManager::Refresh(bool simple) {
    auto& stack = Service<ViewStack>();
    const std::vector<ViewNode> walk = stack.nodes;  // a view may add or remove others
    int groups = 0;
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (i == 0 || walk[i].order != walk[i - 1].order) ++groups;
        if (simple && stack.global_visible && groups > 2) return;

        IOrderedView* view = walk[i].value.Get();
        // The walk uses a copy, so a view removed by an earlier callback is skipped here. The top
        // order below is read from the live stack for the same reason.
        if (!view || !stack.Holds(view)) continue;
        const bool visible = stack.global_visible && walk[i].order == stack.nodes.front().order;
        // A view whose callback fails is removed and this walk ends; if it was on top, RemoveView
        // starts a new one.
        if (!Utils::Try("Ordered View", [&] { view->OnVisibilityChanged(visible); })) return RemoveView(view);
    }
}

void OrderedSceneObject::Describe(Fields& fields) {
    fields("order", order);
    fields("OnShown", OnShown);
    fields("OnHide", OnHide);
}

void OrderedSceneObject::OnEnable() {
    if (!ignoreNext) OrderedViewsManager::AddView(this, order);
}

void OrderedSceneObject::OnDisable() {
    if (!ignoreNext) OrderedViewsManager::RemoveView(this);
}

void OrderedSceneObject::OnVisibilityChanged(bool visible) {
    // SetActive triggers OnEnable or OnDisable. Without the flag, a view that is merely hidden
    // would leave the stack and could never be shown again by it.
    ignoreNext = true;
    Owner().SetActive(visible);
    ignoreNext = false;
    (visible ? OnShown : OnHide).Invoke();
}

void ExternalLinksManager::AddLink(IExternalLinkView* view) {
    constexpr int StaticOrder = -1000;
    if (!view) return Log::Error("ExternalLink Views: You trying add is NULL");
    // A link added twice keeps its first wrapper, so the stack recognises it as the same view.
    auto& wrapper = Service<ExternalLinks>().wrappers.try_emplace(view, *view).first->second;
    OrderedViewsManager::AddView(&wrapper, view->IsStatic() ? StaticOrder : 0);
}

void ExternalLinksManager::DeleteLink(const IExternalLinkView* view) {
    if (!view) return Log::Error("ExternalLink Views: You trying delete is NULL");
    // The extracted node keeps the wrapper alive until RemoveView has finished with its address. A
    // link that was never added is ignored.
    if (const auto wrapper = Service<ExternalLinks>().wrappers.extract(view))
        OrderedViewsManager::RemoveView(&wrapper.mapped());
}

void ExternalLinkComponent::Describe(Fields& fields) {
    fields("is_static", is_static);
    fields("OnExternalLinkHide", OnExternalLinkHide);
    fields("OnExternalLinkShow", OnExternalLinkShow);
    fields.Action("CreateLink", [this] { CreateLink(); });
    fields.Action("DestroyLink", [this] { DestroyLink(); });
}

}  // namespace ZUB
