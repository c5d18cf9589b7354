#pragma once

#include "engine/scene/Component.h"

namespace ZUB {

class IOrderedView {
public:
    virtual ~IOrderedView() = default;
    virtual void OnVisibilityChanged(bool visible) = 0;
};

/// Overlays that must not show together: only those of the highest order are visible.
class OrderedViewsManager {
public:
    /// Order 0 means above the present top, and -1 counts as 1. A view that is there already is moved.
    static void AddView(IOrderedView* view, int order);
    /// The view itself is told nothing.
    static void RemoveView(const IOrderedView* view);
    /// Off while a full-screen ad shows.
    static void SetVisibility(bool visible);

private:
    /// A simple refresh tells only the top group and the one just below it.
    static void Refresh(bool simple);
};

/// Makes its object an ordered view for as long as the game wants it on.
class OrderedSceneObject final : public engine::Component, public IOrderedView {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OrderedViewsManager::RemoveView(this); }
    void OnVisibilityChanged(bool visible) override;

    engine::Event<> OnShown;
    engine::Event<> OnHide;

private:
    int order = 0;
    bool ignoreNext = false;
};

class IExternalLinkView {
public:
    virtual ~IExternalLinkView() = default;

    /// A static link gives way to every other view.
    virtual bool IsStatic() const = 0;
    virtual void Show(bool visible) = 0;
};

class IExternalLink : public IExternalLinkView {};

/// Makes ordered views of links that lead out of the game.
struct ExternalLinksManager {
    static void AddLink(IExternalLinkView* view);
    static void DeleteLink(const IExternalLinkView* view);
};

class ExternalLinkComponent final : public engine::Component, public IExternalLink {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override { CreateLink(); }
    void OnDisable() override { DestroyLink(); }

    void CreateLink() { ExternalLinksManager::AddLink(this); }
    void DestroyLink() const { ExternalLinksManager::DeleteLink(this); }
    bool IsStatic() const override { return is_static; }
    void Show(bool visible) override { (visible ? OnExternalLinkShow : OnExternalLinkHide).Invoke(); }

private:
    bool is_static = false;
    engine::Event<> OnExternalLinkHide;
    engine::Event<> OnExternalLinkShow;
};

}  // namespace ZUB
