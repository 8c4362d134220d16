// Thrown when a metadata entity is asked for, or given, a key that it does not
// define. Carries the key and the entity that was asked.
#pragma once

#include <stdexcept>
#include <string>

namespace mirtakrules_51_0 {

class MetaEntity;

class SchluesselNichtDefiniertException : public std::runtime_error {
public:
    SchluesselNichtDefiniertException(const std::string& schluessel, const MetaEntity* entity)
        : std::runtime_error("Unbekannter Schluessel '" + schluessel +
                             "' beim Zugriff auf die Metadatenschnittstelle."),
          schluessel_(schluessel),
          entity_(entity) {}

    const std::string& getSchluessel() const { return schluessel_; }
    const MetaEntity* getEntity() const { return entity_; }

private:
    std::string schluessel_;
    const MetaEntity* entity_;
};

}  // namespace mirtakrules_51_0
