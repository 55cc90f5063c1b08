#pragma once
// The tag that asks a matrix's constructor for the identity:
//
//     Matrix33 m(xMath::xMatrix::ID);
namespace xMath::xMatrix {
enum eIdEnum { ID };
}
