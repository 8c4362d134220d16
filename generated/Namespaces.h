// The namespace URIs of the data type's payload and of its attachments part. The
// embedded payload schemas declare the same payload namespace as their target.
#pragma once

namespace tarq_pemo_2023 {

inline constexpr char PEMO_NAMESPACE[] = "http://www.tarq.example/pemo/2023";
inline constexpr char ANHAENGE_NAMESPACE[] = "http://www.tarq.example/pemo/2023/anhaenge";

}  // namespace tarq_pemo_2023
