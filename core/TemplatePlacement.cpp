/*
 * Copies a template, set by reference or loaded by path, and puts the copy in place. Both copy
 * methods throw when there is no template and create the copy without a parent; Place attaches it.
 */
#include "core/LayerFamily.h"
#include "engine/core/ContentError.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"

namespace Orvo::Layers {

// Position and scale are set after parenting, so they are relative to the final parent; rotation
// is not set here.
gh::GameObject* TemplatePlacement::Place(gh::GameObject* copy, gh::Transform* parent, bool reparent) {
    if (!copy) return nullptr;
    gh::Transform* t = copy->transform();
    if (reparent && t->parent() != parent) t->SetParent(parent, true);
    t->localPosition = gh::Vec3::zero();
    t->localScale = gh::Vec3::one();
    return copy;
}

gh::GameObject* TemplatePlacement::CopyOf(const gh::TemplateRefBase& prefab) {
    if (!prefab) throw gh::ContentError("the template to instantiate is not set");
    return prefab.InstantiateObject(nullptr);
}

gh::GameObject* TemplatePlacement::CopyOfBuiltin(const std::string& path) {
    auto tmpl = gh::Resources::LoadTemplate(path);  // throws ResourceTypeError for a non-template
    if (!tmpl) throw gh::ContentError("built-in resource \"" + path + "\" not found");
    return gh::Instantiate(*tmpl, nullptr);
}

}  // namespace Orvo::Layers
