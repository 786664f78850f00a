// A named function that builds an object. Cloning runs it.
#pragma once

#include <functional>
#include <memory>
#include <string>

class SceneObject;

// Copies are cheap and stand for the same template.
class Template {
public:
    using Builder = std::function<void(SceneObject&)>;

    Template() = default;
    Template(std::string name, Builder build);

    explicit operator bool() const { return definition != nullptr; }
    auto operator<=>(const Template&) const = default;  // NOLINT(modernize-use-nullptr)

    // Empty for an absent template.
    const std::string& Name() const;

    // The clone bears the template's name. Its components are created before this returns, unless a scene or another
    // template is being built around it. Throws for an absent template.
    SceneObject& Clone(SceneObject* parent = nullptr, bool active = true) const;

private:
    struct Definition {
        std::string name;
        Builder build;
    };

    std::shared_ptr<const Definition> definition;
};
