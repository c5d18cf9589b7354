#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"

namespace ZUB::ADS {

/// How the entries of one network share it.
enum class LoadingNetMode {
    Unknown,
    Default,
    /// One load at a time.
    SingleRequest,
    /// One loading or loaded ad at a time.
    SingleCache,
};

/// The ad services write an enumeration as its number; our own records use its name.
template <class E>
void ReadNameOrNumber(const engine::Value& value, E& out) {
    constexpr int Largest = 255;
    if (value.IsNumber()) {
        out = static_cast<E>(value.Integer(0, Largest));
    } else {
        engine::Read(value, out);
    }
}
inline void Read(const engine::Value& value, LoadingNetMode& out) { ReadNameOrNumber(value, out); }

/// What providers and the developer window may know of a mediation entry.
class IMediationInfo {
public:
    virtual ~IMediationInfo() = default;
    virtual std::string network() const = 0;
    virtual std::string GetLabel() const = 0;
    virtual std::string arguments() const = 0;
    virtual std::string identifier() const = 0;
    virtual int GetLevel() const = 0;
    /// Takes effect only where the settings name no mode.
    virtual void SetLoadingModeDefault(LoadingNetMode mode) = 0;
    virtual bool IsDemo() const = 0;

    /// The settings text as a record with `Describe`. Throws `DataError`.
    template <class T>
    T ParseArgs() const {
        const engine::Document document = ArgumentsDocument();
        const engine::Value value(document);
        engine::Fields fields(value);
        T record;
        record.Describe(fields);
        return record;
    }

private:
    virtual engine::Document ArgumentsDocument() const = 0;
};

/// One ad unit of one network, as the ads settings list it.
class MediationInfo final : public IMediationInfo {
public:
    static constexpr const char* demo_id = "DEMO";
    static constexpr const char* HouseNetwork = "ZUBTarget";

    MediationInfo() = default;
    explicit MediationInfo(std::string net, std::string label = {}, std::string settings = {}, int lvl = 0);
    /// The maker's own ad, which never runs out.
    static MediationInfo CreateZUBTargetLow();

    void Describe(engine::Fields& fields);

    std::string network() const override { return net; }
    std::string GetLabel() const override { return label; }
    std::string arguments() const override { return settings.value_or(""); }
    std::string identifier() const override { return label.empty() ? net : net + "_" + label; }
    int GetLevel() const override { return lvl; }
    void SetLoadingModeDefault(LoadingNetMode mode) override;
    bool IsDemo() const override { return settings == demo_id; }

    /// A gap in the list, which keeps the indices behind it.
    bool IsEmpty() const { return net.empty(); }
    /// By the remote blacklist, or by its own rules for the system's version.
    bool IsBlocked() const;
    std::string ToString() const;
    bool operator==(const MediationInfo& other) const { return net == other.net && label == other.label; }

    std::string net;
    std::string label;
    /// Absent while the unit is not ready; that is not the same as empty.
    std::optional<std::string> settings;
    /// Higher levels are tried first.
    int lvl = 0;
    LoadingNetMode load_mode = LoadingNetMode::Unknown;
    /// Rules such as "<5.1,9,>12".
    std::string blacklist_os;

private:
    engine::Document ArgumentsDocument() const override;
};

}  // namespace ZUB::ADS
