#include "core/state/Declarations.h"

#include "rights/RightsObject.h"

#include <stdexcept>

namespace core {

namespace {
struct State {
    db::Connection* connection = nullptr;
    rights::RightsObject* security = nullptr;
    std::uint8_t userNo = 0;
    QString logoPath;
    QString firmNameUrdu;
    QString ownerName;
    QString ownerMobile;
    bool viewOnly = false;
};

State& state() {
    static State s;
    return s;
}
} // namespace

db::Connection* Declarations::DbConnection() {
    return state().connection;
}
rights::RightsObject* Declarations::SecurityObject() {
    return state().security;
}
std::uint8_t Declarations::CurrentUserNo() {
    return state().userNo;
}
QString Declarations::LogoPath() {
    return state().logoPath;
}
QString Declarations::FirmNameUrdu() {
    return state().firmNameUrdu;
}
bool Declarations::ViewOnly() {
    return state().viewOnly;
}
QString Declarations::OwnerName() {
    return state().ownerName;
}
QString Declarations::OwnerMobile() {
    return state().ownerMobile;
}

void Declarations::StoreConnection(db::Connection* connection) {
    state().connection = connection;
}

void Declarations::StoreSecurity(rights::RightsObject* security) {
    if (!security)
        throw std::invalid_argument("Object variable not set");
    const int number = security->UserNumber();
    if (number < 0 || number > 255)
        throw std::overflow_error("Overflow");
    state().security = security;
    state().userNo = static_cast<std::uint8_t>(number);
}

void Declarations::StoreLogo(const QString& logoPath, const QString& firmNameUrdu) {
    state().logoPath = logoPath;
    state().firmNameUrdu = firmNameUrdu;
}

void Declarations::StoreOwner(const QString& ownerName, const QString& ownerMobile) {
    state().ownerName = ownerName;
    state().ownerMobile = ownerMobile;
}

void Declarations::StoreServerFlag(bool viewOnly) {
    state().viewOnly = viewOnly;
}

void Declarations::reset() {
    state() = State{};
}

db::Connection& connection() {
    if (!state().connection)
        throw std::runtime_error("Operation is not allowed when the object is closed.");
    return *state().connection;
}

rights::RightsObject& security() {
    if (!state().security)
        throw std::runtime_error("Object variable or With block variable not set");
    return *state().security;
}

} // namespace core
