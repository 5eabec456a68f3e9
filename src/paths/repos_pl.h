// The heavy-goods-vehicle rest rule: a driving time in minutes becomes the
// time a lorry needs once its compulsory breaks and daily rests are added.
#pragma once

// 270 minutes or less come back unchanged.
double TempsAvecReposPL(double temps);
