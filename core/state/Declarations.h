#pragma once

#include <QString>
#include <cstdint>

namespace db {
class Connection;
}
namespace rights {
class RightsObject;
}

namespace core {

// The state a component library holds for its whole life, set by the
// initialising members of its entry class and read by every window. The
// connection and the rights object belong to the menu program, which keeps
// them alive; the library only refers to them.
class Declarations {
public:
    static db::Connection* DbConnection();
    static rights::RightsObject* SecurityObject();
    static std::uint8_t CurrentUserNo();
    static QString LogoPath();
    static QString FirmNameUrdu();
    static bool ViewOnly();
    // The transaction reports library also keeps the owner's name and mobile.
    static QString OwnerName();
    static QString OwnerMobile();

    static void StoreConnection(db::Connection* connection);
    // Reads the user's number once. A number outside 0 to 255 is refused with
    // an overflow error before anything is stored, so the rights object and
    // the user number never belong to two different users.
    static void StoreSecurity(rights::RightsObject* security);
    static void StoreLogo(const QString& logoPath, const QString& firmNameUrdu);
    static void StoreOwner(const QString& ownerName, const QString& ownerMobile);
    static void StoreServerFlag(bool viewOnly);

    // Back to the state of a freshly loaded library.
    static void reset();
};

// The connection every command runs on; throws when none was handed over.
db::Connection& connection();
// The rights object; throws when none was handed over.
rights::RightsObject& security();

} // namespace core
