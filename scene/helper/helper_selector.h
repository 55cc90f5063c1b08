#pragma once
// A selector of entities for script items, chosen by the name of the
// selection engine it uses, its source.
//
//     xHelper::eSelector selector;
//     selector.Init(xHelper::eSelector::eStyle(1), "");       // the default engine
//     for (xEntity::eEntity* entity : selector.Entities()) ...
//     xHelper::xSelection::eDumper dump;
//     selector.GetDump(dump);                                  // "[*all +\"x\"]"
#include <memory>
#include <set>

#include "base/string.h"
#include "rix/server.h"
#include "scene/helper/helper_selection_engine.h"
#include "scene/scene_api.h"

namespace xHelper {

class SCENE_API eSelector : public xRix::eServer {
public:
    // 0 no engine; 1 and 2 an engine made from the source name.
    enum eStyle : int32_t { eS_None = 0, eS_Source = 1, eS_Source2 = 2 };

    // The standard engines, no engine, style 0, the default source.
    eSelector();
    eSelector(const eSelector&) = delete;
    eSelector& operator=(const eSelector&) = delete;
    ~eSelector() override;

    const char* RIX_Name() const override;
    // "source", then the engine's parameters.
    void RIX_Handle() override;
    // The summary.
    void RIX_Export(string* text, const xRix::eValueInfo& info) override;

    // An empty source stands for the default engine; both names become it,
    // and the engine is made anew.
    void Init(eStyle style, const string& source);
    // A different name makes the engine anew.
    void Source(const string& source);
    const string& Source() const { return source_; }
    string OriginalSource() const { return initialSource_; }
    eStyle Style() const { return style_; }
    xSelection::eEngine* Engine() const { return engine_.get(); }
    const std::set<string>& Engines() const { return engines_; }

    // Each call its own list: every entity the engine selects, or only the
    // actors. The overloads fill a list of the caller's (emptied first), so
    // a list kept across calls does not allocate once grown.
    xSelection::eEntities Entities() const;
    xSelection::eEntities Actors() const;
    void Entities(xSelection::eEntities& out) const;
    void Actors(xSelection::eEntities& out) const;

    // The source as initialised and no settings of the engine's own.
    bool Empty() const;
    // Deletes the engine; the names stay.
    void Clear();
    void Search(eSearch& search);
    // Appends "[", the engine's summary, "]".
    void GetDump(xSelection::eDumper& dumper) const;
    // A new selector of the same style and initial source with this one's
    // settings.
    eSelector* GetInstance() const;

    // The default engine's name; empty until an engine library sets it.
    static string& DefaultEngine();
    // The engines that libraries offer to every selector.
    static std::set<string>& StdEngines();

protected:
    // The engine made anew from the source (for styles 1 and 2).
    virtual void OnSource();

private:
    std::set<string> engines_;
    std::unique_ptr<xSelection::eEngine> engine_;
    eStyle style_ = eS_None;
    string source_;
    string initialSource_;
};

}  // namespace xHelper
