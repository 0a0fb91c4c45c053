#pragma once

#include <string>
#include <vector>

namespace erpdb {

// The words the demo data is made of: Brazilian surnames and first names, lines of business,
// departments and sites, and the chart of accounts of a mid-sized food company.
struct DemoNames
{
    static const std::vector<std::string> &surnames();
    static const std::vector<std::string> &firstNames();
    static const std::vector<std::string> &businesses();
    static const std::vector<std::string> &departments();
    static const std::vector<std::string> &sites();

    struct AccountGroup
    {
        int code;
        std::string description;
        bool financial;
        bool hasOwnAccount; // the group's code is itself an account (a summary account)
        std::vector<std::string> accounts;
    };
    static const std::vector<AccountGroup> &accountGroups();
};

} // namespace erpdb
