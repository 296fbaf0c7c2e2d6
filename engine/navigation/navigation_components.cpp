// Content registration of the navigation agent.
#include "engine/content/component_registry.h"
#include "engine/navigation/nav_agent.h"

namespace engine {

namespace {

// Ties the names used in content to the NavAgent members they fill. Renaming a string here breaks
// content that uses it; renaming a member only needs its pointer changed here.
void DeclareNavAgentFields(FieldTable<NavAgent>& f)
{
    f("speed", &NavAgent::speed);
    f("angularSpeed", &NavAgent::angularSpeed);
    f("acceleration", &NavAgent::acceleration);
    f("stoppingDistance", &NavAgent::stoppingDistance);
    f("radius", &NavAgent::radius);
    f("updateRotation", &NavAgent::updateRotation);
    f("isStopped", &NavAgent::isStopped);
}

}  // namespace

REGISTER_COMPONENT_FIELDS(NavAgent, &DeclareNavAgentFields);

}  // namespace engine
