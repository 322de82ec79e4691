#pragma once
// The physics of the light between a lamp and the floor of a tank: each law
// the floor model uses, as a plain formula. How they are put together fast
// over a whole floor (tabulation, the unfolded walls, running sums) is in
// floor_light.cpp; here is only what a ray meets on its way.
//
// The model
// ---------
// The tank is a box of inner length L (x), width W (y) and depth D, full of
// water; the lamps hang a above the surface. Every lamp is centred along the
// length; a lamp of length l is a row of equal point emitters along x over
// [L/2 - l/2, L/2 + l/2], a point lamp is one emitter.
//
// * Lamp. An emitter sends its photon flux Φ downward with the intensity
//   I(θ) = Φ·(m+1)/(2π)·cosᵐθ from the vertical, which carries exactly Φ over
//   the lower half-space. m = ln 0.5 / ln cos(β/2) makes the intensity halve
//   at half the beam angle β (β = 120° gives m = 1, the Lambertian lamp;
//   β = 180° gives m = 0). The cosᵐ law is the usual description of LEDs and
//   of lamps in reflectors: I. Moreno, C.-C. Sun, "Modeling the radiation
//   pattern of LEDs", Optics Express 16 (2008) 1808.
// * Cover glass multiplies every ray by 0.95.
// * Surface. Flat. A ray at θ meets it at a·tanθ from under the emitter; one
//   that meets it outside the L × W opening is lost. Inside, Snell's law with
//   n = 1.333 bends it to θw, sin θ = n·sin θw, and the Fresnel equations for
//   unpolarised light (the mean of the s and p reflectances) say what crosses:
//   T(θ) = 1 − (rs² + rp²)/2 (E. Hecht, Optics, ch. 4).
// * Water. A ray loses along its path s in water as Beer–Lambert's law says,
//   e^(−κ·s), with κ = −ln f / 0.5 m, f being what is left after 0.5 m of water
//   (J. T. O. Kirk, Light and Photosynthesis in Aquatic Ecosystems, ch. 3).
//   Scattering is not followed: cloudy water only takes light away. Followed
//   in colours (floor_bands.h), each waveband has its own κ.
// * Side walls reflect like mirrors. At ψ from a wall's normal the reflectance
//   is 1 where n·sin ψ > 1 (the ray is totally reflected at the glass's outer
//   face, whatever the glass's own index) and otherwise Fresnel's water-to-air
//   value; each reflection, total ones too, is also multiplied by the wall
//   factor g.
// * Floor. Absorbs all that reaches it. A cell's value is the mean photon flux
//   density over the cell, µmol/m²/s.
//
// Limits
// ------
// The model knows nothing of ripples on the surface, of plants, stones and
// the lamp's housing casting shade, of light the substrate sends back up, of
// backgrounds or silicone that scatter rather than mirror, of the glass's own
// thickness and of beams shaped differently along and across a long lamp
// (reflectors of tubes often narrow the beam across). Lamps are lines without
// width. The light reflected from the walls ends sharply at the rim's shadow;
// a cell the edge crosses is right only to the part of it the edge cuts off.

inline constexpr double WaterRefractiveIndex = 1.333;
inline constexpr double DefaultBeamAngleDeg = 120;
inline constexpr double MinBeamAngleDeg = 10;
inline constexpr double MaxBeamAngleDeg = 180;
// The glass under the lamps lets this much through (the program's glass factor).
inline constexpr double CoverGlassTransmittance = 0.95;
// The path in water over which the clarity factor is what is left.
inline constexpr double ClarityPathM = 0.5;

// The beam
// The exponent m of the cosᵐ beam whose intensity halves at half the beam
// angle; 0 for 180° (an even spread over the lower half-space). Angles are
// brought into 10–180°.
double beamExponent(double beamAngleDeg);
// I(θ) per unit of the emitter's flux, per steradian: (m+1)/(2π)·cosᵐθ.
double beamIntensity(double exponent, double cosTheta);

// The surface
// Reflectance of unpolarised light going from index n1 into n2 at the
// incidence whose cosine is given; 1 beyond the critical angle.
double fresnelReflectance(double n1, double n2, double cosIncidence);
// What crosses from air into water at θ from the vertical: T(θ).
double surfaceTransmittance(double cosTheta);
// sin θw of the ray in water, from sin θ in air (Snell).
double sineInWater(double sinTheta);

// The water
// κ in 1/m from what is left after 0.5 m, f (0 < f ≤ 1).
double attenuationOf(double clarityFactor);
// What is left of a ray that crosses a depth d of water at θw from the
// vertical: e^(−κ·s), its path s = d / cos θw.
double waterTransmittance(double attenuation, double depthM, double cosInWater);

// The walls
// Why the wall factor is 0.8 unless the keeper says otherwise. Light totally
// reflected at the outer face of the side glass crosses the glass twice, at a
// slant: 8 to 12 mm of ordinary float glass on a slanted path absorbs some
// 5–10 % of it, and scratches and lime on the glass scatter a little more, so
// a clean bare tank returns about 0.9. Planted tanks are rarely that: the
// back glass often carries a background, which when dark or glued on
// returns little, and the side and back panes grow a film of algae that the
// keeper wipes from the front only; averaged over the walls by the light
// they receive, such a tank returns about 0.7. The default lies between, so
// that the map neither promises a showroom's light nor leaves the walls' part
// out; the keeper can set it from 0 to 100 %.
inline constexpr double DefaultWallFactor = 0.8;
// Below this cosine of the angle to a wall's normal the reflection is total:
// n·sin ψ > 1.
double totalReflectionCosine();
// What a wall reflects of a ray at the angle to its normal whose cosine is
// given, before the wall factor: 1 when total, else Fresnel from water to air.
double wallReflectance(double cosToNormal);
// How far across a ray can travel in water per metre of depth: tan θw at the
// steepest ray the surface lets in (sin θw = 1/n).
double waterSpreadPerDepth();
