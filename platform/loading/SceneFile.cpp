#include "platform/loading/SceneFile.h"

#include <deque>
#include <optional>
#include <set>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/files/ContentPath.h"
#include "platform/loading/SceneEntries.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

using nlohmann::json;

// Content nests a few levels; the bound keeps a hostile file from exhausting the stack.
constexpr int kMaxObjectDepth = 32;

const std::set<std::string> kComponentKeys{"type", "fields", "enabled"};

/// Reading state of one file. An entry's objects and their components are created before any of
/// its settings are read, and so are those of every entry a reference names: a reference then
/// resolves at once, and no reader keeps an address into a field that a later entry (a second
/// override of the same list) may reallocate.
class FileReader final : public ReadContext {
public:
    FileReader(std::string label, Scene& scene, TemplateLibrary& templates)
        : label_(std::move(label)), scene_(scene), templates_(templates) {}

    [[noreturn]] void Fail(const std::string& problem) override { throw SceneFileError(Where() + problem); }

    /// An id, or an id followed by a path below that object ("kit/Panels/Game Over Panel"): a
    /// placed template copy keeps its own ids to itself, so its inner objects are named by path.
    GameObject* FindById(const std::string& id) override {
        GameObject* found = FindCreated(id);
        if (found || !ahead_) return found;
        // Read entry by entry, a reference may name an object further on: the entries up to it are
        // created now, and wait for their turn to be read.
        const std::string component = component_;
        while (!found && CreateNextEntry()) found = FindCreated(id);
        component_ = component;
        return found;
    }

    GameObject* LoadTemplate(const std::string& relativePath) override {
        try {
            return templates_.Load(relativePath);
        } catch (const SceneFileError& e) {
            Fail(std::string("template could not be loaded: ") + e.what());
        }
    }

    GameObject* MakeTemplate(const std::string& key, const std::function<GameObject*(Scene&)>& make) override {
        return templates_.Make(key, make);
    }

    std::filesystem::path ContentPath(const std::string& relativePath) override {
        try {
            return templates_.ContentFile(relativePath);
        } catch (const SceneFileError& e) {
            Fail(e.what());
        }
    }

    void BuildAll(json& data) {
        if (!data.is_object() || !data.contains("objects") || !data["objects"].is_array()) {
            Fail("expected {\"objects\": [...]}");
        }
        for (const auto& [key, value] : data.items()) {
            if (key != "objects" && key != "name") Fail("unknown key '" + key + "' at the top of the file");
        }
        json& objects = data["objects"];
        for (const auto& object : objects) CreateObject(object, nullptr, 1);
        size_t topIndex = 0;
        while (!created_.empty()) {
            ApplyEntry();
            objects[topIndex++] = nullptr;  // freed while it is still in the cache
        }
    }

    /// Entry by entry: each is parsed, its objects are created and read, and it is freed. Every
    /// object a reference names exists, with its components, when the reference is read.
    void BuildEntries(SceneEntries& entries) {
        ahead_ = &entries;
        ids_.reserve(entries.size());  // growing it would walk every id so far, out of the cache
        while (!waiting_.empty() || CreateNextEntry()) {
            ApplyEntry();
            waiting_.pop_front();
        }
    }

    GameObject* BuildSingle(const json& data) {
        GameObject* root = CreateObject(data, nullptr, 1);
        ApplyEntry();
        return root;
    }

private:
    /// An object created in the first pass, with what the second pass reads into it.
    struct Created {
        const json* data;
        GameObject* object;
        std::string label;
        std::vector<std::pair<const json*, Component*>> components;
        bool topLevel = false;
    };

    std::string Where() const {
        std::string where = label_ + ": ";
        if (!objectLabel_.empty()) where += "object " + objectLabel_ + ": ";
        if (!component_.empty()) where += "component '" + component_ + "': ";
        if (!field_.empty()) where += "field '" + field_ + "': ";
        return where;
    }

    GameObject* CreateObject(const json& data, Transform* parent, int depth) {
        static const std::set<std::string> keys{"id", "name", "tag", "layer", "active", "position", "rotation",
                                                "euler", "scale", "components", "children", "template",
                                                "overrides"};
        const std::string outerObject = objectLabel_;
        if (depth > kMaxObjectDepth) {
            Fail("children nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        }
        if (!data.is_object()) Fail("an object entry must be a JSON object, found " + Describe(data));
        if (data.contains("name") && !data["name"].is_string()) Fail("name must be text, found " + Describe(data["name"]));
        const std::string name = data.value("name", std::string("GameObject"));
        objectLabel_ = "'" + name + "'";
        for (const auto& [key, value] : data.items()) {
            if (!keys.count(key)) Fail("unknown key '" + key + "'");
        }
        GameObject* object = nullptr;
        if (data.contains("template")) {
            if (!data["template"].is_string()) Fail("template path must be text");
            GameObject* original = LoadTemplate(data["template"].get<std::string>());
            object = GameObject::CopyInto(original, scene_);
            if (data.contains("name")) object->name = name;
        } else {
            object = scene_.CreateObject(name);
        }
        if (data.contains("id")) {
            if (!data["id"].is_string()) Fail("id must be text");
            const std::string id = data["id"].get<std::string>();
            // A reference reads "kit/Panel" as the child Panel of the object "kit": an id with a slash
            // would name two objects, and which one wins would depend on how the file is read.
            if (id.find('/') != std::string::npos) Fail("id '" + id + "' has a '/', which references read as a path below an object");
            if (!ids_.emplace(id, object).second) Fail("id '" + id + "' is used twice");
            objectLabel_ = "'" + name + "' (id '" + id + "')";
        }
        if (parent) object->transform()->SetParent(parent, false);
        if (data.contains("overrides")) {
            if (!data.contains("template")) Fail("\"overrides\" applies to template copies only");
            if (!data["overrides"].is_array()) Fail("overrides must be an array");
        }
        Created created{&data, object, objectLabel_, {}, depth == 1};
        if (data.contains("components")) {
            if (!data["components"].is_array()) Fail("components must be an array");
            for (const auto& component : data["components"]) {
                created.components.emplace_back(&component, CreateComponent(component, *object));
            }
        }
        created_.push_back(std::move(created));
        if (data.contains("children")) {
            if (!data["children"].is_array()) Fail("children must be an array");
            const std::string self = objectLabel_;
            for (const auto& child : data["children"]) {
                CreateObject(child, object->transform(), depth + 1);
                objectLabel_ = self;
            }
        }
        objectLabel_ = outerObject;
        return object;
    }

    GameObject* FindCreated(const std::string& id) {
        if (const auto it = ids_.find(id); it != ids_.end()) return it->second;
        const size_t slash = id.find('/');
        if (slash == std::string::npos) return nullptr;
        const auto owner = ids_.find(id.substr(0, slash));
        if (owner == ids_.end()) return nullptr;
        Transform* inner = owner->second->transform()->Find(id.substr(slash + 1));
        return inner ? inner->gameObject() : nullptr;
    }

    /// Parses the next entry of the file and creates its objects; false after the last.
    bool CreateNextEntry() {
        std::optional<json> entry = ahead_->Next();
        if (!entry) return false;
        waiting_.push_back(std::move(*entry));
        CreateObject(waiting_.back(), nullptr, 1);
        return true;
    }

    /// Second pass over the first created top-level entry and everything below it: object
    /// settings, then overrides, then component settings, in file order.
    void ApplyEntry() {
        do {
            const Created& created = created_.front();
            objectLabel_ = created.label;
            const json& data = *created.data;
            ReadObjectSettings(data, *created.object);
            if (data.contains("overrides")) {
                for (const auto& entry : data["overrides"]) Override(entry, *created.object);
            }
            for (const auto& [entry, component] : created.components) {
                ApplySettings(*entry, EntryType(*entry, kComponentKeys), *component);
                component_.clear();
            }
            created_.pop_front();
        } while (!created_.empty() && !created_.front().topLevel);
        objectLabel_.clear();
    }

    template <class T>
    void ReadKey(const json& data, const char* key, T& value) {
        if (!data.contains(key)) return;
        field_ = key;
        ReadField(data[key], value, *this);
        field_.clear();
    }

    void ReadObjectSettings(const json& data, GameObject& object) {
        ReadKey(data, "tag", object.tag);
        ReadKey(data, "layer", object.layer);
        bool active = object.activeSelf();
        ReadKey(data, "active", active);
        object.SetActive(active);
        Transform& transform = *object.transform();
        Vector3 position = transform.localPosition();
        ReadKey(data, "position", position);
        transform.SetLocalPosition(position);
        Quaternion rotation = transform.localRotation();
        ReadKey(data, "rotation", rotation);
        if (data.contains("euler")) {
            Vector3 euler;
            ReadKey(data, "euler", euler);
            rotation = Quaternion::Euler(euler);
        }
        transform.SetLocalRotation(rotation);
        Vector3 scale = transform.localScale();
        ReadKey(data, "scale", scale);
        transform.SetLocalScale(scale);
    }

    /// The registered type an entry names; checks the entry's keys against `allowed`.
    const TypeInfo& EntryType(const json& data, const std::set<std::string>& allowed) {
        if (!data.is_object() || !data.contains("type") || !data["type"].is_string()) {
            Fail("a component entry needs a \"type\", found " + Describe(data));
        }
        component_ = data["type"].get<std::string>();
        for (const auto& [key, value] : data.items()) {
            if (!allowed.count(key)) Fail("unknown key '" + key + "'");
        }
        const TypeInfo* type = TypeRegistry::Instance().Find(component_);
        if (!type) Fail("unknown component type");
        return *type;
    }

    /// A template copy's own settings changed by the scene: {"path": "Child/Grandchild" (optional),
    /// "type": "VehicleControl", "enabled": true, "fields": {...}} picks the first component of
    /// that type on the copy (or on the child at the path) and sets what the entry gives. An entry
    /// may also (or instead) place that object: "position", "euler", "rotation", "scale",
    /// "active", "tag", "layer", as on any object.
    void Override(const json& data, GameObject& copy) {
        static const std::set<std::string> placement{"active", "position", "rotation", "euler", "scale", "tag", "layer"};
        static const std::set<std::string> allowed{"type",     "path",  "fields", "enabled", "active", "position",
                                                   "rotation", "euler", "scale",  "tag",     "layer"};
        GameObject* target = OverrideTarget(data, copy);
        bool places = false;
        for (const auto& [key, value] : data.items()) {
            if (!allowed.count(key)) Fail("unknown key '" + key + "'");
            places = places || placement.count(key);
        }
        if (places) ReadObjectSettings(data, *target);
        if (!data.contains("type")) {
            if (!places) Fail("an override needs a \"type\" or a placement, found " + Describe(data));
            if (data.contains("fields") || data.contains("enabled")) Fail("\"fields\" and \"enabled\" need a \"type\"");
            return;
        }
        const TypeInfo& type = EntryType(data, allowed);
        Component* component = nullptr;
        for (const auto& candidate : target->components()) {
            if (candidate->IsAlive() && candidate->GetType().IsA(type)) {
                component = candidate.get();
                break;
            }
        }
        if (!component) Fail("object '" + target->name + "' of the template copy has no such component");
        ApplySettings(data, type, *component);
        component_.clear();
    }

    /// The copy itself, or its child at the entry's "path".
    GameObject* OverrideTarget(const json& data, GameObject& copy) {
        if (!data.is_object()) Fail("an override must be a JSON object, found " + Describe(data));
        if (!data.contains("path")) return &copy;
        if (!data["path"].is_string()) Fail("path must be text");
        Transform* child = copy.transform()->Find(data["path"].get<std::string>());
        if (!child) Fail("the template copy has no child at '" + data["path"].get<std::string>() + "'");
        return child->gameObject();
    }

    Component* CreateComponent(const json& data, GameObject& object) {
        const TypeInfo* type = &EntryType(data, kComponentKeys);
        Component* component = nullptr;
        if (type == &Transform::StaticType()) {
            component = object.transform();
        } else {
            if (!type->create) Fail("this component type cannot be created from scene data");
            component = object.AddComponent(*type);
        }
        component_.clear();
        return component;
    }

    void ApplySettings(const json& data, const TypeInfo& type, Component& component) {
        if (data.contains("enabled")) {
            auto* behaviour = dynamic_cast<Behaviour*>(&component);
            if (!behaviour || !data["enabled"].is_boolean()) Fail("\"enabled\" applies to behaviours and takes true or false");
            behaviour->SetEnabled(data["enabled"].get<bool>());
        }
        if (data.contains("fields")) {
            if (!data["fields"].is_object()) Fail("fields must be an object");
            for (const auto& [key, value] : data["fields"].items()) {
                field_ = key;
                const FieldInfo* field = type.FindField(key);
                if (!field) Fail("unknown field");
                field->read(value, component, *this);
            }
            field_.clear();
        }
    }

    std::string label_;
    Scene& scene_;
    TemplateLibrary& templates_;
    std::unordered_map<std::string, GameObject*> ids_;
    // Created, not yet read; a deque, since reading one may create more (a reference further on).
    std::deque<Created> created_;
    SceneEntries* ahead_ = nullptr;  // the file's entries when it is read entry by entry
    std::deque<json> waiting_;       // those entries created and not yet read
    std::string objectLabel_, component_, field_;
};

/// Runs `build`; whatever else a reader below throws (out of memory, a library's own error)
/// refuses the file too, with its name.
template <class Build>
void RefusingOtherErrors(const std::string& label, Build&& build) {
    try {
        build();
    } catch (const SceneFileError&) {
        throw;
    } catch (const std::exception& e) {
        throw SceneFileError(label + ": " + e.what());
    }
}

}  // namespace

void BuildSceneObjects(json data, const std::string& label, Scene& scene, TemplateLibrary& templates) {
    FileReader reader(label, scene, templates);
    RefusingOtherErrors(label, [&] { reader.BuildAll(data); });
}

bool BuildSceneEntries(std::string_view text, const std::string& label, Scene& scene, TemplateLibrary& templates) {
    std::optional<SceneEntries> entries = SceneEntries::Find(text);
    if (!entries) return false;
    FileReader reader(label, scene, templates);
    try {
        reader.BuildEntries(*entries);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

TemplateLibrary::TemplateLibrary(std::filesystem::path contentRoot) : contentRoot_(std::move(contentRoot)) {}

TemplateLibrary::~TemplateLibrary() = default;

void TemplateLibrary::Clear() {
    made_.clear();
    templates_.clear();
    loading_.clear();
}

std::filesystem::path TemplateLibrary::ContentFile(const std::string& relativePath) const {
    std::string error;
    std::filesystem::path path = ContentPathInside(contentRoot_, relativePath, error);
    if (path.empty()) throw SceneFileError(relativePath + ": " + error);
    return path;
}

GameObject* TemplateLibrary::Load(const std::string& relativePath) {
    if (const auto it = templates_.find(relativePath); it != templates_.end()) {
        return it->second->GetRootGameObjects().front();
    }
    if (loading_[relativePath]) throw SceneFileError(relativePath + ": template includes itself");
    loading_[relativePath] = true;
    struct Done {
        std::map<std::string, bool>& flags;
        std::string key;
        ~Done() { flags.erase(key); }
    } done{loading_, relativePath};
    const json data = ReadJsonFile(ContentFile(relativePath), relativePath);
    if (!data.is_object() || !data.contains("object")) throw SceneFileError(relativePath + ": expected {\"object\": {...}}");
    auto store = std::make_unique<Scene>("template " + relativePath);
    FileReader reader(relativePath, *store, *this);
    RefusingOtherErrors(relativePath, [&] { reader.BuildSingle(data["object"]); });
    GameObject* root = store->GetRootGameObjects().front();
    templates_.emplace(relativePath, std::move(store));
    return root;
}

GameObject* TemplateLibrary::Make(const std::string& key, const std::function<GameObject*(Scene&)>& make) {
    if (const auto it = made_.find(key); it != made_.end()) return it->second.second;
    auto store = std::make_unique<Scene>("made template " + key);
    GameObject* root = make(*store);
    made_.emplace(key, std::make_pair(std::move(store), root));
    return root;
}

}  // namespace platform
